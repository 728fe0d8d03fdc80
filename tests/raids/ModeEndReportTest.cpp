/*
 * Ends a raid, a PvP fight and a bridge fight, each once won and once lost, and compares the
 * achievement counters in the request with the expected ones. Each case reloads the same starting
 * counters, sets the outcome in the battle's start info, runs the mode's end request and reads
 * what the server received. The counters must be raised before the request is built, or it would
 * carry the old values.
 */
#include "raids/ModeEndReport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "activities/AchievementListWindow.h"
#include "battle/BattleManager.h"
#include "data/SiteRows.h"
#include "raids/DefenseTownWindow.h"
#include "raids/LogBridgeManager.h"
#include "raids/PVPManager.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "union/UnionScene.h"

namespace game {
namespace {

// A piece that is no number becomes -1, which no expected counter can be, so a malformed state
// fails the comparison.
std::vector<int> Counters(const std::string& state) {
    std::vector<int> counts;
    for (const std::string& piece : text::Split(state, ',')) counts.push_back(text::Parse<int>(piece, -1));
    return counts;
}

// The end report of each battle mode carries every achievement counter, with
// exactly the counters of the mode and its outcome raised by one.
TEST(ModeEndReportTest, EachModeRaisesItsBattleCounterAndItsOutcomeCounterBeforeReporting) {
    struct Case {
        const char* command;
        int won;
        std::vector<int> raised;
        std::function<engine::Task()> send;
    };
    uniontest::UnionScene scene;
    scene.Answer("endraid", "2");
    scene.Answer("endpvp", "2");
    scene.Answer("endlogbridge", "2");
    // The raid report names the current boss, so one has to be chosen before it is sent.
    Main::m_DefenseTownWindow->m_CurRaidBossTable = &*Main::m_GameTableManager->m_RBT.at(0);
    const auto raid = [] { return Main::m_DefenseTownWindow->REQ_EndRaid(); };
    const auto pvp = [] { return Main::m_PVPManager->REQ_EndPVP(); };
    const auto logbridge = [] { return Main::m_LogBridgeManager->REQ_endlogbridge(); };
    // A lost raid raises only the battle counter 14, while the other two modes also have a counter
    // for losses.
    const Case cases[] = {
        {"endraid", 1, {14, 15}, raid},       {"endraid", 0, {14}, raid},
        {"endpvp", 1, {10, 11}, pvp},         {"endpvp", 0, {10, 12}, pvp},
        {"endlogbridge", 1, {6, 7}, logbridge}, {"endlogbridge", 0, {6, 8}, logbridge},
    };
    AchievementListWindow& achievements = *Main::m_AchievementListWindow;
    // Distinct starting counts, so a raise of the wrong counter shows.
    std::string signIn;
    // Gives 0, 3, 6 up to 75. A won PvP fight turns counters 10 and 11 from 30 and 33 into 31 and
    // 34, values that no other counter holds.
    for (int i = 0; i < 26; ++i) signIn += (i == 0 ? "" : ",") + std::to_string(3 * i);
    for (const Case& c : cases) {
        // Undoes the raises of the previous case, which would otherwise add up.
        achievements.LoadDBAchievementState(signIn);
        scene.client.server().ClearRequests();
        Main::m_BattleManager->GetClientStageStartInfo().m_isClear = c.won;
        scene.client.StartTask(c.send());
        ASSERT_TRUE(scene.client.StepUntilIdle());
        const std::vector<devserver::ServerRequest> sent = scene.Sent(c.command);
        ASSERT_EQ(sent.size(), 1u) << c.command;
        EXPECT_EQ(sent[0].Value("isWin"), std::to_string(c.won)) << c.command;
        std::vector<int> expected = Counters(signIn);
        for (int id : c.raised) ++expected.at(static_cast<std::size_t>(id));
        EXPECT_EQ(Counters(sent[0].Value("NewAchievementState")), expected) << c.command << " won " << c.won;
        // The client's own counters keep the raise too, even though the scripted answer is 2 and
        // not 1.
        EXPECT_EQ(achievements.CreateAchievementString(), sent[0].Value("NewAchievementState")) << c.command;
    }
}

}  // namespace
}  // namespace game
