// The day-of-week dungeon's second entry window beside the day window, over
// the real client and the development server.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "data/ValueController.h"
#include "server/game/StageCommands.h"
#include "stage/DayDungeonEnterBtn.h"
#include "stage/DayDungeonWindow.h"
#include "stage/GuildDungeonWindow.h"
#include "stage/ServerStageStartInfo.h"
#include "stage/StageRoomFixture.h"
#include "ui/Vesk_IDManager.h"

namespace game::stagetest {
namespace {

using devserver::ServerRequest;

class GuildDungeonWindowTest : public StageRoomFixture {
protected:
    GuildDungeonWindow* Guild() { return client.runtime().sceneRoot().GetComponentInChildren<GuildDungeonWindow>(true); }
    DayDungeonWindow& Day() { return *Main::m_DayDungeonWindow; }
};

// A window of its own in the scene, bound to the elements of the day window's
// ids; the day window's close button still closes the day window.
TEST_F(GuildDungeonWindowTest, IsAWindowOfItsOwnOnTheDayWindowsElements) {
    SignIn();
    GuildDungeonWindow* guild = Guild();
    ASSERT_NE(guild, nullptr);
    DayDungeonWindow& day = Day();
    EXPECT_NE(static_cast<DayDungeonWindow*>(guild), &day);
    EXPECT_TRUE(guild->m_InitGUI);
    ASSERT_NE(guild->m_MainPanel, nullptr);
    EXPECT_EQ(guild->m_MainPanel, day.m_MainPanel);
    EXPECT_NE(guild->m_TitleDayLabel, nullptr);
    EXPECT_EQ(guild->m_TitleDayLabel, day.m_TitleDayLabel);
    EXPECT_EQ(guild->m_DayImageSprite, day.m_DayImageSprite);
    EXPECT_EQ(guild->m_TodayItemSlot, day.m_TodayItemSlot);
    EXPECT_EQ(guild->m_CurDayLeftGauge, day.m_CurDayLeftGauge);
    EXPECT_EQ(guild->m_DayItemSlot, day.m_DayItemSlot);
    for (std::size_t i = 0; i < guild->m_DayDungeonEnterBtn.size(); ++i) {
        ASSERT_NE(guild->m_DayDungeonEnterBtn[i], nullptr) << i;
        EXPECT_EQ(guild->m_DayDungeonEnterBtn[i], day.m_DayDungeonEnterBtn[i]) << i;
        EXPECT_EQ(guild->m_DayDungeonEnterBtn[i]->m_Index, static_cast<int>(i));
        EXPECT_EQ(guild->m_DayDungeonEnterBtn[i]->m_EnemyLevel, 20 * static_cast<int>(i) + 20);
    }

    day.OpenWindow();
    client.Step(2);
    ASSERT_TRUE(day.m_isVisible);
    EXPECT_TRUE(client.Tap(DayDungeonWindow::kCloseButtonId));
    client.Step(2);
    EXPECT_FALSE(day.m_isVisible);
    EXPECT_FALSE(guild->m_isVisible);
}

// Its start request takes "EnterIndex" from its own last button, never from
// the day window's, the server grants the run of that button, and the day
// dungeon's handler applies the answer.
TEST_F(GuildDungeonWindowTest, ItsStartRequestTakesEnterIndexFromItsOwnLastButton) {
    struct Case {
        const char* name;
        int dayButton;  // -1: the day window has taken none
        int guildButton;
    };
    const Case cases[] = {
        {"the day window has no last button", -1, 9},
        {"the day window's last button is a lower one", 4, 11},
        {"the day window's last button is a higher one", 13, 0},
    };
    SignIn();
    GuildDungeonWindow* guild = Guild();
    ASSERT_NE(guild, nullptr);
    DayDungeonWindow& day = Day();
    const int weekday = client.userData().m_CurDay;
    StageStateTable* row = Row(8000 + weekday);
    ASSERT_NE(row, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client.server().ClearRequests();
        stage().m_StartGranted = false;
        const int tickets = game.player().raidTickets;
        day.m_CurSST = row;
        day.m_pLastClickDayDungeonEnterBtn =
            c.dayButton < 0 ? nullptr : day.m_DayDungeonEnterBtn[static_cast<std::size_t>(c.dayButton)];
        // As the guild window's difficulty tap leaves them.
        DayDungeonEnterBtn* button = guild->m_DayDungeonEnterBtn[static_cast<std::size_t>(c.guildButton)];
        guild->m_CurSST = row;
        guild->m_pLastClickDayDungeonEnterBtn = button;
        row->m_iMonsterLevel = button->m_EnemyLevel;

        const engine::TaskHandle start = client.StartTask(guild->REQ_StartDayDungeon());
        ASSERT_TRUE(client.StepUntil([&start] { return !start.IsRunning(); }, 600));
        ASSERT_TRUE(client.StepUntilIdle());

        const std::vector<ServerRequest> starts = RequestsFor("startdaydungeon");
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0].Value("EnterIndex"), std::to_string(c.guildButton));
        EXPECT_EQ(starts[0].Value("StageIndex"), std::to_string(8000 + weekday));
        EXPECT_EQ(starts[0].Value("MonsterLevel"), std::to_string(20 * c.guildButton + 20));

        const devserver::DevPlayer server = game.player();
        EXPECT_EQ(server.raidTickets, tickets - 2);
        EXPECT_EQ(server.stages.run.gold, devserver::StageCommands::GrantedGold(20 * c.guildButton + 20));
        EXPECT_TRUE(stage().m_StartGranted);
        EXPECT_EQ(client.userData().m_UserInfo.m_StageStartCnt, server.stageStartCount);
        EXPECT_EQ(client.userData().m_RaidTicketController->GetValue(), server.raidTickets);
        ASSERT_NE(battle().m_ServerStageStartInfo, nullptr);
        EXPECT_EQ(battle().m_ServerStageStartInfo->m_DropCoinCnt, server.stages.run.gold);
    }
}

}  // namespace
}  // namespace game::stagetest
