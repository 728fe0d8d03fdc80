// There is one battle and one summon timer, so each of their starts is one
// intent, the command alone, whatever card, boss, site, stage, seat or stone
// it names.  One row per start:
//   - with the first answer delayed, a start tapped on a second target while
//     the first is on its way sends nothing: the first target's battle (or
//     summon) starts, once;
//   - a battle start tapped while a battle loads sends nothing, on any target.
// A battle enters the game flow's stage state once per opening: the log line
// of that entry counts the openings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "activities/SideActivityClient.h"
#include "battle/BattleManager.h"
#include "core/Lobby.h"
#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/TableRowAt.h"
#include "data/HeroRows.h"
#include "data/SiteRows.h"
#include "data/StageRows.h"
#include "heroes/HeroClient.h"
#include "heroes/SummonManager.h"
#include "heroes/SummonWindowManager.h"
#include "raids/ConquestSiteWindow.h"
#include "raids/ConquestWarConfig.h"
#include "raids/ConquestWarRoom.h"
#include "raids/DefenseTownWindow.h"
#include "raids/LogBridgeCharSlot.h"
#include "raids/LogBridgeManager.h"
#include "raids/LogbridgeWindow.h"
#include "raids/NewPVPCharSlot.h"
#include "raids/PvPWindow.h"
#include "raids/RaidFriendListWindow.h"
#include "server/Reply.h"
#include "stage/DayDungeonWindow.h"
#include "stage/InfinityDungeonWindow.h"
#include "stage/Stage.h"
#include "stage/StageListWindow.h"
#include "text/Format.h"
#include "widgets/Button.h"

namespace game {
namespace {

using sidetest::SideActivityClient;

constexpr std::chrono::milliseconds kFirstAnswerDelay{300};
constexpr int kFramesBetweenTaps = 3;
// Frames after the last answer in which a second opening would have entered
// the stage state.
constexpr int kSettleFrames = 10;

struct StartRow {
    const char* name;
    // The request that starts it: the tap's own, or for a battle the room
    // opens at once (a stage, the day dungeon, an arena seat) the room's start.
    const char* command;
    // Opens the window with two targets and answers the start as granted.
    std::function<void(SideActivityClient&)> prepare;
    std::function<void(SideActivityClient&, int target)> tap;
    // What started is the first target's.
    std::function<void(SideActivityClient&)> checkFirst;
    bool battle = true;
};

// Failures name the row.
void PrintTo(const StartRow& row, std::ostream* out) { *out << row.name; }

std::size_t BattleOpenings(SideActivityClient& c) { return c.h.log().Count("game flow: STAGE"); }

using tabletest::TableRow;

bool InAGroup(const std::string& name) {
    const auto& names = Main::m_BattleManager->m_GroupUserName;
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The game tables, and tickets for every entry.
void LoadTables() {
    Main::m_GameTableManager->LoadGameTable(0);
    SideActivityClient::RaidTickets().SetValue(100);
}

// The logbridge board with two opponents on its cards.
void PrepareLogbridge(SideActivityClient& c) {
    LoadTables();
    c.Answer("getlogbridgeenemycharinfo", "1", {{"rival", "0", "", "80", "", "1", "1"}});
    LogbridgeWindow& board = *Main::m_LogbridgeWindow;
    board.InitGUI();
    board.SetElapsedTime(100);
    board.m_LeftAttackCnt = 7;
    for (int card = 0; card < 2; ++card)
        board.m_LogBridgeEnemyCharSlot[static_cast<std::size_t>(card)]->m_UserData.m_UserID = text::Format("rival-{0}", card);
}

// Boss `target` entered with friend "friend-<target>" chosen in the picker.
void EnterRaid(int target) {
    DefenseTownWindow& window = *Main::m_DefenseTownWindow;
    window.ClickOpenFriendListWindow(&TableRow(Main::m_GameTableManager->m_RBT, target));
    FriendData chosen;
    chosen.m_UserID = text::Format("friend-{0}", target);
    chosen.m_UserName = chosen.m_UserID;
    Main::m_RaidFriendListWindow->m_SelectedFriendList.push_back(chosen);
    window.ClickEnterBattle();
}

StartRow ConquestRow(const char* name, const ConquestWarConfig& war) {
    const ConquestWarConfig* config = &war;
    return {name, war.startCommand,
            [config](SideActivityClient& c) {
                LoadTables();
                c.Answer(config->startCommand, "1", {{"0", "5", "4000000", "100000"}});
                UserData& user = *Main::m_UserData;
                user.m_GoldController->SetValue(5000000);
                user.m_MyClanData.m_ClanIndex = 77;
                user.m_MyUnionData.m_UnionIndex = 55;
            },
            [config](SideActivityClient&, int target) {
                ConquestSiteWindow& site = *ConquestWarRoom::SiteWindowFor(config->stageType);
                site.StartTask(site.REQ_Start(target + 1));
            },
            [config](SideActivityClient&) { EXPECT_EQ(Main::m_Stage->m_StageType, config->stageType); }};
}

std::vector<StartRow> BattleRows() {
    std::vector<StartRow> rows = {
        {"LogbridgeWindow card attack", "getlogbridgeenemycharinfo", PrepareLogbridge,
         [](SideActivityClient&, int target) {
             LogbridgeWindow& board = *Main::m_LogbridgeWindow;
             board.ClickEnterBattle(target, board.m_LogBridgeEnemyCharSlot[static_cast<std::size_t>(target)]->m_UserData);
         },
         [](SideActivityClient&) {
             EXPECT_EQ(Main::m_LogBridgeManager->m_AttackIndex, 0);
             EXPECT_EQ(Main::m_LogBridgeManager->m_CurSelectedEnemyData.m_UserID, "rival-0");
         }},
        {"DefenseTownWindow raid boss", "startraid",
         [](SideActivityClient& c) {
             LoadTables();
             c.Answer("startraid", "1", {{"0", "12", "", "3"}});
             Main::m_DefenseTownWindow->InitGUI();
         },
         [](SideActivityClient&, int target) { EnterRaid(target); },
         [](SideActivityClient&) {
             EXPECT_EQ(Main::m_DefenseTownWindow->m_CurRaidBossTable, &TableRow(Main::m_GameTableManager->m_RBT, 0));
             // The friend chosen for this start fights beside the player,
             // though the picker was opened again for another boss meanwhile.
             EXPECT_TRUE(InAGroup("friend-0"));
             EXPECT_FALSE(InAGroup("friend-1"));
         }},
        {"StageListWindow stage entry", "startstage",
         [](SideActivityClient& c) {
             LoadTables();
             c.Answer("startstage", "2");
         },
         [](SideActivityClient&, int target) {
             Main::m_StageListWindow->ClickEnterStage(Main::m_GameTableManager->Find_SST_Table(target + 1));
         },
         [](SideActivityClient&) { EXPECT_EQ(Stage::GetCurStageTable().m_Floor, 1); }},
        {"DayDungeonWindow entry", "startdaydungeon",
         [](SideActivityClient& c) {
             LoadTables();
             c.Answer("startdaydungeon", "2");
             Main::m_DayDungeonWindow->OpenWindow();
         },
         [](SideActivityClient&, int target) {
             DayDungeonWindow& window = *Main::m_DayDungeonWindow;
             window.ClickStartDayDungeon(window.m_DayDungeonEnterBtn[static_cast<std::size_t>(target)]);
         },
         [](SideActivityClient&) {
             DayDungeonWindow& window = *Main::m_DayDungeonWindow;
             EXPECT_EQ(window.m_pLastClickDayDungeonEnterBtn, window.m_DayDungeonEnterBtn[0]);
         }},
        {"InfinityDungeonWindow entry", "startinfinitydungeon",
         [](SideActivityClient& c) {
             LoadTables();
             c.Answer("startinfinitydungeon", "1", {{"0", "5", "7"}});
         },
         [](SideActivityClient&, int) {
             InfinityDungeonWindow& window = *Main::m_InfinityDungeonWindow;
             window.StartTask(window.REQ_StartInfinityDungeon());
         },
         [](SideActivityClient&) { EXPECT_EQ(Main::m_Stage->m_StageType, StageType::InfinityDungeon); }},
        {"PvPWindow seat challenge", "startpvp",
         [](SideActivityClient& c) {
             LoadTables();
             c.Answer("startpvp", "2");
             PvPWindow& window = *Main::m_PvPWindow;
             window.InitGUI();
             window.m_LastPvPElapsedTime = window.m_AttackCoolTime + 1;
             for (int seat = 1; seat <= 2; ++seat)
                 window.m_NewPVPCharSlot[static_cast<std::size_t>(seat)]->m_UserData.m_UserName = text::Format("seat-{0}", seat);
         },
         [](SideActivityClient&, int target) {
             PvPWindow& window = *Main::m_PvPWindow;
             window.ClickEnterBattle(window.m_NewPVPCharSlot[static_cast<std::size_t>(target + 1)]);
         },
         [](SideActivityClient&) {
             EXPECT_TRUE(InAGroup("seat-1"));
             EXPECT_FALSE(InAGroup("seat-2"));
         }},
    };
    rows.push_back(ConquestRow("Clan azit war attack", ConquestWarConfig::ClanAzit()));
    rows.push_back(ConquestRow("Random raid war attack", ConquestWarConfig::RandomRaid()));
    rows.push_back(ConquestRow("Union azit war attack", ConquestWarConfig::UnionAzit()));
    rows.push_back(ConquestRow("Union raid war attack", ConquestWarConfig::UnionRaid()));
    return rows;
}

std::vector<StartRow> AllRows() {
    std::vector<StartRow> rows = BattleRows();
    rows.push_back({"SummonWindowManager timed summon", "startsummon",
                    [](SideActivityClient& c) {
                        herotest::HeroClient::OwnSampleHeroes();
                        for (int stone : {0, 1}) Main::m_GameTableManager->Find_SUT_Table(stone)->m_CurCnt = 2;
                        // The timer starts on the stone the request names.
                        c.h.server().Handle("startsummon", [](const devserver::ServerRequest& request) {
                            return devserver::Reply::Records(
                                "1", {{"0", text::Format("{0}", static_cast<long long>(Main::m_ServerTime)),
                                       request.Value("SummonGrade"), "1,1,1,1,1"}});
                        });
                        Main::m_SummonWindowManager->OpenWindow();
                    },
                    [](SideActivityClient& c, int target) {
                        SummonWindowManager& window = *Main::m_SummonWindowManager;
                        window.ClickSummonStone(window.m_SummonStoneSlot[static_cast<std::size_t>(target)]);
                        c.Find<widgets::Button>(SummonWindowManager::kStartButtonId)->Click();
                    },
                    [](SideActivityClient& c) {
                        EXPECT_EQ(text::Format("{0}", Main::m_SummonManager->m_CurSummonStoneGrade),
                                  c.RequestsFor("startsummon").front().Value("SummonGrade"));
                    },
                    false});
    return rows;
}

std::string RowName(const ::testing::TestParamInfo<StartRow>& info) {
    std::string name;
    for (char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

// The row's window prepared, with nothing sent yet.
void Prepare(SideActivityClient& c, const StartRow& row) {
    row.prepare(c);
    ASSERT_TRUE(c.h.StepUntilIdle());
    c.h.server().ClearRequests();
    c.h.log().Clear();
}

// Plays until every request is answered and a second opening would have entered.
void Settle(SideActivityClient& c) {
    ASSERT_TRUE(c.h.StepUntilIdle());
    c.h.Step(kSettleFrames);
    ASSERT_TRUE(c.h.StepUntilIdle());
}

class SendGuard_SingleStartTableTest : public ::testing::TestWithParam<StartRow> {};

TEST_P(SendGuard_SingleStartTableTest, ASecondTargetWhileTheFirstStartIsOnItsWaySendsNothingAndStartsOnce) {
    const StartRow& row = GetParam();
    SideActivityClient c;
    Prepare(c, row);
    c.h.server().InjectFault(devserver::Fault::Delay(kFirstAnswerDelay));
    row.tap(c, 0);
    c.h.Step(kFramesBetweenTaps);
    row.tap(c, 1);
    Settle(c);
    EXPECT_EQ(c.RequestsFor(row.command).size(), 1u);
    EXPECT_EQ(BattleOpenings(c), row.battle ? 1u : 0u);
    row.checkFirst(c);
}

INSTANTIATE_TEST_SUITE_P(Starts, SendGuard_SingleStartTableTest, ::testing::ValuesIn(AllRows()), RowName);

class SendGuard_SingleBattleTableTest : public ::testing::TestWithParam<StartRow> {};

TEST_P(SendGuard_SingleBattleTableTest, AStartTappedWhileABattleLoadsSendsNothing) {
    const StartRow& row = GetParam();
    SideActivityClient c;
    Prepare(c, row);
    row.tap(c, 0);
    ASSERT_TRUE(c.h.StepUntil([] { return Main::m_Lobby->GetState() == LOBBYSTATE::STAGE; }));
    c.h.Step();
    ASSERT_EQ(BattleOpenings(c), 1u);
    for (int target : {1, 0}) row.tap(c, target);
    Settle(c);
    EXPECT_EQ(c.RequestsFor(row.command).size(), 1u);
    EXPECT_EQ(BattleOpenings(c), 1u);
}

INSTANTIATE_TEST_SUITE_P(Battles, SendGuard_SingleBattleTableTest, ::testing::ValuesIn(BattleRows()), RowName);

}  // namespace
}  // namespace game
