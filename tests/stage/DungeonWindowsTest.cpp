/*
 * Checks the numbers and texts the dungeon, mine and world map windows show, and what a click in
 * them leads to. The calculations are static functions, called directly with tables of cases that
 * sit on their limits. The window tests run over a client that must be signed in first: they write
 * tickets, weekday or ranking rows straight into its data, then open, update or click the window.
 * Results are read back from message boxes, widgets, user data and the requests the development
 * server received.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "core/NumberedMessage.h"
#include "data/ValueController.h"
#include "stage/DayDungeonEnterBtn.h"
#include "stage/DayDungeonWindow.h"
#include "stage/InfinityDungeonWindow.h"
#include "stage/MineSlot.h"
#include "stage/StageRoomFixture.h"
#include "stage/WorldMapWindow.h"
#include "text/Format.h"
#include "ui/MessageBoxManager.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"

namespace game::stagetest {
namespace {

using devserver::Reply;
using devserver::ServerRequest;

// Rank 16 is shown plainly, while lower ranks add a share that fits the whole percent rounded down
// plus one: 17 of 100 gives 18%, and 995 of 1000 gives 99 + 1 = 100%. The last rank, a rank beyond
// the player count and a count of zero or less give "-". The rank of two billion would overflow an
// int if multiplied by 100.
TEST(InfinityDungeonWindowTest, TheRankLabelNamesTheTopRanksAndTheShareOfTheRest) {
    struct Case {
        int rank, players;
        const char* text;
    };
    const Case cases[] = {
        {16, 100, "16 위"},           {17, 100, "17(상위18%)"}, {30, 100, "30(중위31%)"},
        {70, 100, "70(하위71%)"},      {100, 100, "-"},          {17, 0, "-"},
        {17, -5, "-"},                {995, 1000, "995(하위100%)"}, {999, 1000, "999(하위100%)"},
        {1000, 1000, "-"},            {2000000000, 1, "-"},
    };
    for (const Case& c : cases) EXPECT_EQ(InfinityDungeonWindow::RankingText(c.rank, c.players), c.text) << c.rank << "/" << c.players;
}

TEST(MineSlotTest, AMineFillsOneUnitEvery30SecondsUpToItsCapacity) {
    MineTable mine;
    mine.m_fMineStartTime = 1000;
    struct Case {
        double now;
        int addLevel, shown;
        float progress;
    };
    // With a start of 1000, a clock of 1045 is 45 s: one unit of 30 s and half of the next. At
    // 4700 the 3700 s would give 123 units, but two upgrades cap the mine at 120 and the progress
    // stays at 1. The huge clock value must be capped before it becomes an int. At 960 the elapsed
    // -40 s truncate towards zero to -1 unit, with -10/30 left over.
    const Case cases[] = {
        {1029, 0, 0, 29.0f / 30}, {1030, 0, 1, 0}, {1045, 0, 1, 0.5f}, {4700, 2, 120, 1}, {1000 + 1e300, 0, 100, 1},
        {960, 0, -1, -1.0f / 3},  // a start time ahead of the clock
    };
    for (const Case& c : cases) {
        mine.m_iAddLevel = c.addLevel;
        EXPECT_EQ(MineSlot::ShownAmount(mine, c.now), c.shown) << c.now;
        EXPECT_NEAR(MineSlot::Progress(mine, c.now), c.progress, 1e-5) << c.now;
    }
}

TEST(MineSlotTest, AnyUpgradeCountGivesACapacityAndLevelWithinTheIntRange) {
    MineTable mine;
    mine.m_fMineStartTime = 1000;
    mine.m_iDefaultLevel = 5;
    struct Case {
        int addLevel, capacity, level;
    };
    // Capacity is 100 plus 10 for each upgrade, so 2 gives 120; level is the default 5 plus the
    // upgrades, so 7. INT_MAX / 10 upgrades give 2147483640 + 100, just past the int range, so the
    // capacity stops at INT_MAX while the level still fits. INT_MIN stops the capacity at the
    // lower end.
    const Case cases[] = {
        {2, 120, 7}, {INT_MAX, INT_MAX, INT_MAX}, {INT_MAX / 10, INT_MAX, INT_MAX / 10 + 5}, {INT_MIN, INT_MIN, INT_MIN + 5},
    };
    for (const Case& c : cases) {
        mine.m_iAddLevel = c.addLevel;
        EXPECT_EQ(MineSlot::Capacity(mine), c.capacity) << c.addLevel;
        EXPECT_EQ(MineSlot::Level(mine), c.level) << c.addLevel;
    }
    // The largest capacity must not disturb the amount: 30 s still make one unit.
    mine.m_iAddLevel = INT_MAX;
    EXPECT_EQ(MineSlot::ShownAmount(mine, 1030), 1);
}

// A further tab opens at each multiple of 140 tried here: 139 / 140 is 0, giving one tab, while
// 140 gives two. 559 is the last value with four and 560 the first with five.
TEST(WorldMapWindowTest, DifficultyTabsOpenWithTheNextStage) {
    EXPECT_EQ(WorldMapWindow::EnabledDiffCount(139), 1);
    EXPECT_EQ(WorldMapWindow::EnabledDiffCount(140), 2);
    EXPECT_EQ(WorldMapWindow::EnabledDiffCount(419), 3);
    EXPECT_EQ(WorldMapWindow::EnabledDiffCount(559), 4);
    EXPECT_EQ(WorldMapWindow::EnabledDiffCount(560), 5);
}

class InfinityDungeonEntryTest : public StageRoomFixture {};

TEST_F(InfinityDungeonEntryTest, AnEntryCostsTenTicketsMoreForEveryAttackAndIsRefusedWithoutThem) {
    SignIn();
    InfinityDungeonWindow& window = *Main::m_InfinityDungeonWindow;
    MessageBoxManager& box = *Main::m_MessageBoxManager;
    client.userData().m_RaidTicketController->SetValue(40);
    struct Case {
        int attacks;
        std::int64_t cost;
        bool offered;
    };
    // The cost is 10 tickets plus 10 per attack already made. Against the 40 tickets held, three
    // attacks cost exactly 40 and are still offered, while four cost 50 and are refused. With
    // INT_MAX attacks the cost no longer fits 32 bits, hence the 64-bit field.
    const Case cases[] = {{0, 10, true}, {3, 40, true}, {4, 50, false}, {INT_MAX, std::int64_t{INT_MAX} * 10 + 10, false}};
    for (const Case& c : cases) {
        window.m_InfinityDungeonBossData.m_AttackCnt = c.attacks;
        // Emptied for each case, so that back() is the box this click opened and not one left by
        // the case before.
        box.m_YesNoWindows.clear();
        window.ClickStartInfinityDungeon();
        ASSERT_FALSE(box.m_YesNoWindows.empty()) << c.attacks;
        const YesNoWindowElement& shown = box.m_YesNoWindows.back();
        const int message = c.offered ? InfinityDungeonWindow::kEnterMessage : InfinityDungeonWindow::kNoTicketMessage;
        EXPECT_EQ(shown.WindowType, c.offered ? GameMessageType::EnterInfinityDungeon : GameMessageType::NorMessage) << c.attacks;
        EXPECT_EQ(shown.exp, text::Format(NumberedMessage::Text(message), c.cost)) << c.attacks;
    }
    // The click only puts up a question; even the offered entries send no start request before it
    // is answered.
    EXPECT_TRUE(RequestsFor("startinfinitydungeon").empty());
}

TEST_F(InfinityDungeonEntryTest, TheRankingListReturnsToItsTopASecondAfterItIsRebuilt) {
    SignIn();
    InfinityDungeonWindow& window = *Main::m_InfinityDungeonWindow;
    window.m_RankingList = {{1, "ann", "Ann", 900}, {2, "bob", "Bob", 800}};
    window.UpdateWindow();
    // Half a second leaves the countdown running; the further 0.6 s bring the total to 1.1 s, just
    // past the second.
    client.StepSeconds(0.5);
    EXPECT_TRUE(window.m_List.relayout().isArmed()) << "still counting down half a second in";
    client.StepSeconds(0.6);
    EXPECT_FALSE(window.m_List.relayout().isArmed()) << "re-laid once the second ran out";
}

class DayDungeonWindowTest : public StageRoomFixture {};

TEST_F(DayDungeonWindowTest, ADifficultyButtonStartsTheWeekdaysRunWithItsEnemyLevel) {
    SignIn();
    client.userData().m_CurDay = 5;
    Main::m_DayDungeonWindow->OpenWindow();
    EXPECT_EQ(Main::m_DayDungeonWindow->m_TitleDayLabel->text(), "요일던전(금)");
    // Index 13 is the last button. Its enemy level is 20 * 13 + 20 = 280, the MonsterLevel
    // expected in the request below.
    DayDungeonEnterBtn* last = Main::m_DayDungeonWindow->m_DayDungeonEnterBtn[13];
    ASSERT_NE(last, nullptr);
    // A run costs two tickets. With one the click leaves the client in the lobby; with two it
    // starts and the count ends at 0.
    client.userData().m_RaidTicketController->SetValue(1);
    last->ClickBtn();
    client.Step(2);
    EXPECT_EQ(client.lobby().GetState(), LOBBYSTATE::LOBBY);

    client.userData().m_RaidTicketController->SetValue(2);
    // The handler has to be in place before the click that sends the request. The 1.5 in its
    // answer is the day value checked at the end.
    client.server().Handle("startdaydungeon", [](const ServerRequest&) {
        return Reply::Answer("1", "0`9`8005`1,0,1,0`400`80`0`5`1.5`0&");
    });
    last->ClickBtn();
    // The answer arrives over later steps, so the test steps until the start is granted, giving up
    // after 600.
    ASSERT_TRUE(client.StepUntil([] { return !Main::m_Stage->m_StartGranted ? false : true; }, 600));
    const std::vector<ServerRequest> starts = RequestsFor("startdaydungeon");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].Value("StageIndex"), "8005");
    EXPECT_EQ(starts[0].Value("EnterIndex"), "13");
    EXPECT_EQ(starts[0].Value("MonsterLevel"), "280");
    EXPECT_FLOAT_EQ(client.userData().m_CurDayDungeonAttackStrMulti, client.userData().m_CurDayDungeonDefaultAttackStrMulti + 5);
    EXPECT_FLOAT_EQ(client.userData().m_CurDayValue, 1.5f);
    EXPECT_EQ(client.userData().m_RaidTicketController->GetValue(), 0);
    EXPECT_EQ(Row(8005)->m_iMGT_Index, DayDungeonWindow::kFirstMonsterGroup + 5);
}

TEST_F(DayDungeonWindowTest, TheWeekdayPictureAndTheDayGaugeKeepWhatTheSceneGaveThemOnEveryWeekday) {
    SignIn();
    DayDungeonWindow& window = *Main::m_DayDungeonWindow;
    Vesk_IDManager& ids = *Main::m_Vesk_IDManager;
    ASSERT_NE(window.m_DayImageSprite, nullptr);
    ASSERT_NE(window.m_CurDayLeftGauge, nullptr);
    EXPECT_EQ(window.m_DayImageSprite, ids.FindInID<widgets::Sprite>(7003));
    EXPECT_EQ(window.m_CurDayLeftGauge, ids.FindInID<widgets::Slider>(7007));
    window.m_DayImageSprite->SetSpriteName("scene_day_picture");
    // The day values set in the loop run 0, 0.5, 1 up to 3 and never equal 0.25, so a window that
    // wrote the day value to the gauge would be noticed.
    window.m_CurDayLeftGauge->SetValue(0.25f);
    for (int day = 0; day < 7; ++day) {
        client.userData().m_CurDay = day;
        client.userData().m_CurDayValue = 0.5f * static_cast<float>(day);
        window.OpenWindow();
        client.Step(1);
        // The window did redraw for the day ...
        EXPECT_EQ(window.m_TitleDayLabel->text(), text::Format("요일던전({0})", DayDungeonWindow::kDayLetters[day])) << day;
        // ... and left the picture and the gauge as they were.
        EXPECT_EQ(window.m_DayImageSprite->spriteName(), "scene_day_picture") << day;
        EXPECT_FLOAT_EQ(window.m_CurDayLeftGauge->value(), 0.25f) << day;
        window.CloseWindow();
    }
}

}  // namespace
}  // namespace game::stagetest
