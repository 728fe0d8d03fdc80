/*
 * Plays stages from entry to result against a test server whose answers a test can replace with
 * Handle. A typical test signs in, enters a floor, steps the client until a state or window
 * appears, then compares the room, the battle records and the requests the server received.
 * Rewards live in two records: m_ServerStageStartInfo holds what the start answer granted,
 * m_ClientStageStartInfo what the run itself counted. PassTalk sits inside the waiting predicates
 * because a talk can open at a moment the test does not know. A RoomStateRecorder is attached
 * before Enter, so that it sees the room's states from the first one.
 */
#include "stage/Stage.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "battle/AutoWindow.h"
#include "battle/Heron.h"
#include "battle/StageAutoRepeatSlot.h"
#include "core/NumberedMessage.h"
#include "data/CharacterManager.h"
#include "data/ValueController.h"
#include "stage/PauseWindow.h"
#include "stage/ServerStageStartInfo.h"
#include "heroes/CharCardWindow.h"
#include "stage/StageRoomFixture.h"
#include "stage/StageWindowManager.h"
#include "ui/OptionLine.h"
#include "ui/OptionWindow.h"
#include "ui/TalkWindowManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"

namespace game::stagetest {
namespace {

using devserver::Reply;
using devserver::ServerRequest;

// Adds nothing to StageRoomFixture but the suite name; googletest builds a new fixture object for
// every test in it.
class StageTest : public StageRoomFixture {};

// Tolerance in seconds for times read from the recorder or from Now(): a change is noticed at the
// end of a frame, so a measured span can be off by about one step.
constexpr double kFrame = 0.05;

// Follows one won run through its recorded states, then checks both requests and the result
// window. The recorder is needed because short states such as STAGECLEAR are long over when the
// result window opens and the final checks run.
TEST_F(StageTest, ANormalStageIsWonOnTheGameClockAndReportsTheWholeGrant) {
    SignIn();
    auto* recorder = client.main().gameObject().AddComponent<RoomStateRecorder>();
    Enter(1);
    ASSERT_TRUE(StepToState(GAMEROOMSTATE::READY));
    ASSERT_TRUE(client.StepUntil([this] { return stage().m_SpawnedAlly; }));
    const double placed = Now();
    // PassTalk runs before the window check on every pass, so a talk at the start or the end of
    // the stage cannot use up the 6000 step limit.
    ASSERT_TRUE(client.StepUntil([this] { PassTalk(); return Main::m_StageResultWindow->m_isVisible; }, 6000));
    EXPECT_EQ(stage().m_RoomState, GAMEROOMSTATE::SHOWLEVELUP);

    // READY waits a second after the allies are placed; INTRO (talk passed) goes on to PLAYING.
    const RoomStateRecorder::Entry* intro = recorder->Find(GAMEROOMSTATE::INTRO);
    // Find gives null for a state that was never seen, so each entry is asserted before its fields
    // are read.
    ASSERT_NE(intro, nullptr);
    // (Times within a frame of the rule: a state is seen at the end of its frame.)
    EXPECT_NEAR(intro->time - placed, Stage::kReadySeconds, kFrame);
    ASSERT_NE(recorder->Find(GAMEROOMSTATE::PLAYING), nullptr);
    // The win is decided in slow motion for a quarter second of game time; the
    // clear waits 2 s (and the end talk) before the report.
    const RoomStateRecorder::Entry* clear = recorder->Find(GAMEROOMSTATE::STAGECLEAR);
    const RoomStateRecorder::Entry* report = recorder->Find(GAMEROOMSTATE::SHOWLEVELUP);
    ASSERT_NE(clear, nullptr);
    ASSERT_NE(report, nullptr);
    EXPECT_FLOAT_EQ(clear->timeScale, Stage::kDecisionTimeScale);
    // With the quarter second and the 2 s named above, the report must come at least 0.25 + 2 -
    // 0.05 = 2.2 s after the clear is first seen. There is no upper bound, because the end talk
    // takes its own time.
    EXPECT_GE(report->time - clear->time, Stage::kDecisionSeconds + Stage::kStageClearSeconds - kFrame);
    EXPECT_FLOAT_EQ(report->timeScale, 1.0f);
    EXPECT_EQ(recorder->Find(GAMEROOMSTATE::GAMEOVER), nullptr);
    // The enemy side is gone and the party stands.
    EXPECT_FALSE(battle().isAliveGroup(false));
    EXPECT_TRUE(battle().isAliveGroup(true));

    const std::vector<ServerRequest> starts = RequestsFor("startstage");
    ASSERT_EQ(starts.size(), 1u);
    // The keys are compared as an ordered list, so an added, missing or moved field fails the test
    // even when all the values are right.
    EXPECT_EQ(starts[0].keys(), (std::vector<std::string>{"select", "UserID", "StageIndex", "StageStartCnt", "MyLevel",
                                                          "MonsterLevel", "UserIDLoginKey", "LoginKey"}));
    EXPECT_EQ(starts[0].Value("StageIndex"), "1");
    EXPECT_EQ(starts[0].Value("MonsterLevel"), std::to_string(Row(1)->m_iMonsterLevel));

    // One report: the grant's gold and experience, the counted drops.
    const std::vector<ServerRequest> clears = RequestsFor("stageclear");
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0].keys(),
              (std::vector<std::string>{"select", "UserID", "MonsterLevel", "StageStartCnt", "CurBattleRating",
                                        "ItemDropCnt", "DropCoinCnt", "ExpValue", "isClear", "StageIndex",
                                        "NewAchievementState", "UserIDLoginKey", "LoginKey"}));
    // A win takes its gold and experience from the granted record but its item counts from the
    // counted one. A loss takes its gold from the counted record too, as the lost battle further
    // down checks.
    const ServerStageStartInfo& granted = *battle().m_ServerStageStartInfo;
    const ServerStageStartInfo& counted = battle().m_ClientStageStartInfo;
    EXPECT_EQ(clears[0].Value("isClear"), "1");
    EXPECT_EQ(clears[0].Value("DropCoinCnt"), std::to_string(granted.m_DropCoinCnt));
    EXPECT_EQ(clears[0].Value("ExpValue"), std::to_string(granted.m_ExpValue));
    EXPECT_EQ(clears[0].Value("ItemDropCnt"), counted.CreateItemDropCntStr());
    EXPECT_EQ(clears[0].Value("StageIndex"), "1");
    EXPECT_EQ(clears[0].Value("StageStartCnt"), std::to_string(game.player().stageStartCount));

    const StageResultWindow& result = *Main::m_StageResultWindow;
    EXPECT_EQ(result.m_isClear, 1);
    EXPECT_EQ(result.m_GetRutyCntLabel->text(), "10");
    EXPECT_TRUE(result.m_NextBtn->isEnabled());
    EXPECT_EQ(client.userData().m_UserInfo.m_iMaxClearStageIndex, 1);
}

// Checks the automatic repeat: with the toggle on, the result window closes by itself after three
// seconds and a second start request goes out, while the game flow stays in STAGE.
TEST_F(StageTest, TheResultWindowRepeatsTheStageByItselfAfterThreeSeconds) {
    SignIn();
    Enter(1);
    ASSERT_TRUE(client.StepUntil([this] { PassTalk(); return Main::m_StageResultWindow->m_isVisible; }, 6000));
    // The window is already open when the toggle is switched on, so it is closed and opened again.
    // The three seconds are then measured from an opening that finds the toggle set.
    Main::m_AutoWindow->m_StageAutoRepeatSlot[0]->m_AutoToggle->SetValue(true);
    Main::m_StageResultWindow->CloseWindow();
    Main::m_StageResultWindow->OpenWindow();
    const double opened = Now();
    ASSERT_TRUE(client.StepUntil([] { return !Main::m_StageResultWindow->m_isVisible; }, 300));
    // The clock adds up frame times, so three seconds may read a hair under 3.
    EXPECT_GE(Now() - opened, 3.0 - 1e-6);
    EXPECT_LT(Now() - opened, 3.2);
    // The first start request came from Enter, so a count of two means the repeat asked the server
    // for a new run of its own.
    ASSERT_TRUE(client.StepUntil([this] { return RequestsFor("startstage").size() == 2; }));
    EXPECT_EQ(client.lobby().GetState(), LOBBYSTATE::STAGE);
}

// The counterpart of the won run: it must pass GAMEOVER and never STAGECLEAR, and still send one
// report, with isClear 0 and the gold counted so far.
TEST_F(StageTest, AnOverwhelmedPartyLosesAndReportsWhatItCounted) {
    SignIn();
    // Level-1 heroes do not stand against the first boss.
    for (const CharacterManager::Record& hero : Main::m_CharacterManager->m_MYChars)
        if (hero) hero->m_CurExp = 0;
    // Attached after the heroes are weakened but before Enter, so the whole run is recorded.
    auto* recorder = client.main().gameObject().AddComponent<RoomStateRecorder>();
    Enter(1);
    ASSERT_TRUE(client.StepUntil([this] { PassTalk(); return Main::m_StageResultWindow->m_isVisible; }, 9000));
    const RoomStateRecorder::Entry* over = recorder->Find(GAMEROOMSTATE::GAMEOVER);
    ASSERT_NE(over, nullptr);
    EXPECT_FLOAT_EQ(over->timeScale, Stage::kDecisionTimeScale);
    ASSERT_NE(recorder->Find(GAMEROOMSTATE::SHOWLEVELUP), nullptr);
    EXPECT_EQ(recorder->Find(GAMEROOMSTATE::STAGECLEAR), nullptr);
    EXPECT_FALSE(battle().isAliveGroup(true));

    const std::vector<ServerRequest> clears = RequestsFor("stageclear");
    ASSERT_EQ(clears.size(), 1u);
    const ServerStageStartInfo& counted = battle().m_ClientStageStartInfo;
    EXPECT_EQ(clears[0].Value("isClear"), "0");
    EXPECT_EQ(clears[0].Value("DropCoinCnt"), std::to_string(counted.m_DropCoinCnt));
    EXPECT_EQ(clears[0].Value("ItemDropCnt"), counted.CreateItemDropCntStr());
    // Strictly less than the grant: if a lost run reported the granted gold, the comparison of
    // DropCoinCnt with the counted record could not tell the two sources apart.
    EXPECT_LT(counted.m_DropCoinCnt, battle().m_ServerStageStartInfo->m_DropCoinCnt);
    const StageResultWindow& result = *Main::m_StageResultWindow;
    EXPECT_EQ(result.m_isClear, 0);
    EXPECT_EQ(result.m_GetRutyCntLabel->text(), "0");
    EXPECT_FALSE(result.m_NextBtn->isEnabled());
}

// Replaces the start answer with a known record and checks where its values land. The numbers
// differ from one another where it matters: 7 becomes the start count, 1000 the gold, 101 the
// experience and 29 the raid tickets.
TEST_F(StageTest, TheGrantedRecordIsTheStartAnswers) {
    SignIn();
    client.server().Handle("startstage", [](const ServerRequest&) {
        return Reply::Answer("1", "0`7`1`3,999`1000`101`29`150`1&");
    });
    Enter(1);
    // READY alone does not prove a grant, since a refused start reaches READY as well. The wait
    // therefore also asks for m_StartGranted before the granted record is read.
    ASSERT_TRUE(client.StepUntil([this] { return stage().m_RoomState == GAMEROOMSTATE::READY && stage().m_StartGranted; }));
    const ServerStageStartInfo& granted = *battle().m_ServerStageStartInfo;
    // A short count list is padded to the four drop entries; 999 of a kind is the most a run drops.
    EXPECT_EQ(granted.m_ItemDropCnt, (std::vector<std::int32_t>{3, 999, 0, 0}));
    EXPECT_EQ(granted.m_DropCoinCnt, 1000);
    EXPECT_EQ(granted.m_ExpValue, 101);
    EXPECT_EQ(granted.isBonusStage, 1);
    EXPECT_EQ(client.userData().m_UserInfo.m_StageStartCnt, 7);
    EXPECT_EQ(client.userData().m_RaidTicketController->GetValue(), 29);
    EXPECT_EQ(battle().m_ClientStageStartInfo.m_StageIndex, 1);
    // The client's own record starts with four zero counts whatever was granted; it fills up
    // during the battle.
    EXPECT_EQ(battle().m_ClientStageStartInfo.m_ItemDropCnt, (std::vector<std::int32_t>{0, 0, 0, 0}));
}

// One start answer that must not begin a battle: the suffix of the test name, the result code and
// body the server sends, and whether the player is shown a message box.
struct RefusedStart {
    const char* name;
    const char* result;
    const char* body;
    bool message;
};

// StageRoomFixture takes no parameter itself, so WithParamInterface is mixed in to supply
// GetParam.
class StageRefusedStartTest : public StageRoomFixture, public ::testing::WithParamInterface<RefusedStart> {};

// Shared path of all the refused answers: the room still opens and reaches READY, then the flow
// falls back to the lobby without placing allies, reporting or showing a result.
TEST_P(StageRefusedStartTest, AStartThatIsNotGrantedLeavesTheRoomAndReportsNothing) {
    SignIn();
    const RefusedStart c = GetParam();
    // The handler is called later, while the client steps, so it captures its own copy of the
    // case.
    client.server().Handle("startstage", [c](const ServerRequest&) { return Reply::Answer(c.result, c.body); });
    Enter(1);
    ASSERT_TRUE(StepToState(GAMEROOMSTATE::READY));
    ASSERT_TRUE(client.StepUntil([this] { return client.lobby().GetState() == LOBBYSTATE::LOBBY; }));
    // Five more seconds give a late report, result window or ally placement time to show up before
    // the checks that nothing happened.
    client.StepSeconds(5);
    EXPECT_EQ(stage().m_RoomState, GAMEROOMSTATE::NONE);
    EXPECT_FALSE(stage().m_SpawnedAlly);
    EXPECT_TRUE(RequestsFor("stageclear").empty());
    EXPECT_FALSE(Main::m_StageResultWindow->m_isVisible);
    EXPECT_EQ(Main::m_MessageBoxManager->isShow, c.message);
}

// The bodies are variations of a good record of nine fields. ShortRecord stops after four,
// NotANumber has an x among the counts, and HugeGold sends 99999999999, which is beyond 32 bits.
// An item count of 1000 is refused where 999 is accepted in the test above. A result code of 2 is
// the one case that returns to the lobby silently. The names become parts of test names, so they
// must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(Answers, StageRefusedStartTest,
                         ::testing::Values(RefusedStart{"Refused", "0", "", true},
                                           RefusedStart{"OtherCode", "2", "", false},
                                           RefusedStart{"NoRecords", "1", "", true},
                                           RefusedStart{"ShortRecord", "1", "0`7`1`3,0,1,0&", true},
                                           RefusedStart{"NotANumber", "1", "0`7`1`3,x`1000`101`29`150`0&", true},
                                           RefusedStart{"HugeGold", "1", "0`7`1`3`99999999999`1`1`1`0&", true},
                                           RefusedStart{"MoreItemsThanAStageDrops", "1", "0`7`1`3,1000`100`1`1`1`0&", true},
                                           RefusedStart{"HugeItemCount", "1", "0`7`1`100000`100`1`1`1`0&", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers the checks made before the server is asked. They work on copies of the table row, so the
// changed area and ticket values do not leak into the shared table.
TEST_F(StageTest, EnteringChecksTheAreaAndTheTicketsWithoutAsking) {
    SignIn();
    StageStateTable row = *Row(1);
    row.m_WMTCategory = 9999;  // no such area
    EXPECT_FALSE(Stage::CheckEnterStageEnable(&row));
    // Restores the valid area first, so that the ticket count of 1000 is the one reason left for
    // the click to be turned down.
    row = *Row(1);
    row.m_NeedTicketCnt = 1000;
    Main::m_StageListWindow->ClickEnterStage(&row);
    // The day-of-week dungeon's floors skip the area check.
    StageStateTable day = *Row(1);
    day.m_Floor = Stage::kDayDungeonFloorBase + 2;
    day.m_WMTCategory = 9999;
    EXPECT_TRUE(Stage::CheckEnterStageEnable(&day));
    // A few frames let a wrongly started entry change the lobby state or send its request before
    // both are checked.
    client.Step(3);
    EXPECT_EQ(client.lobby().GetState(), LOBBYSTATE::LOBBY);
    EXPECT_TRUE(RequestsFor("startstage").empty());
}

// Checks that the speed button and the pause panel share one time scale without losing each
// other's setting. The faster speed is labelled 2x although the clock runs at 1.5.
TEST_F(StageTest, TheSpeedButtonAndPauseSetTheGameClock) {
    SignIn();
    Enter(1);
    ASSERT_TRUE(client.StepUntil([] { return Main::m_StageWindowManager->m_isVisible; }));
    StageWindowManager& screen = *Main::m_StageWindowManager;
    struct Step {
        float scale;
        const char* label;
    };
    // Three clicks go fast, normal, fast. Ending on 1.5 matters for the pause below: a Continue
    // that simply set the clock to 1 would then be noticed.
    for (const Step& expected : {Step{1.5f, "2x"}, Step{1.0f, "1x"}, Step{1.5f, "2x"}}) {
        screen.ClickGameSpeed();
        EXPECT_FLOAT_EQ(client.runtime().time().timeScale, expected.scale);
        EXPECT_EQ(screen.m_PlaySpeedLabel->text(), expected.label);
    }
    PauseWindow& pause = *Main::m_PauseWindow;
    pause.OpenWindow();
    EXPECT_TRUE(pause.m_isVisible);
    EXPECT_FLOAT_EQ(client.runtime().time().timeScale, 0.0f);
    pause.ClickContinue();
    EXPECT_FLOAT_EQ(client.runtime().time().timeScale, 1.5f);

    // In other modes the battle runs on under the panel.
    stage().m_StageType = StageType::PVP;
    pause.OpenWindow();
    EXPECT_FALSE(pause.m_ContinueBtn->isEnabled());
    EXPECT_FALSE(pause.m_RetryBtn->isEnabled());
    EXPECT_FLOAT_EQ(client.runtime().time().timeScale, 1.5f);
    pause.CloseWindow();
    stage().m_StageType = StageType::Normal;
    screen.SpeedReset();
    EXPECT_EQ(screen.m_PlaySpeedLabel->text(), "1x");
}

TEST_F(StageTest, TheResultWindowsButtonsLeadWhereTheySay) {
    SignIn(5);
    Enter(3);
    ASSERT_TRUE(client.StepUntil([this] { PassTalk(); return Main::m_StageResultWindow->m_isVisible; }, 6000));
    // Retry starts a new room of the same stage with a new start request.
    Main::m_StageResultWindow->ClickRetryBtn();
    // Checked with no step in between: were the old window still open, the next wait would end on
    // it at once instead of on the second run's result.
    EXPECT_FALSE(Main::m_StageResultWindow->m_isVisible);
    ASSERT_TRUE(client.StepUntil([this] { PassTalk(); return Main::m_StageResultWindow->m_isVisible; }, 6000));
    EXPECT_EQ(RequestsFor("startstage").size(), 2u);
    EXPECT_EQ(client.lobby().GetState(), LOBBYSTATE::STAGE);
    // Lobby returns the game flow to the lobby and closes the room.
    Main::m_StageResultWindow->ClickLobbyBtn();
    // The state value alone is not enough here; the wait also needs m_StateLoop set before the
    // room is checked for having closed.
    ASSERT_TRUE(client.StepUntil([this] { return client.lobby().GetState() == LOBBYSTATE::LOBBY && client.lobby().m_StateLoop; }));
    client.Step(2);
    EXPECT_EQ(stage().m_RoomState, GAMEROOMSTATE::NONE);
}

// A mine-upgrade run whose answer grants a hero: the card, then the result in
// the stage, then the mine's end; the result never stands over the lobby.
// (Mine 3's upgrade run fights level-50 monsters: the party loses.)
TEST_F(StageTest, AMineUpgradeRunThatGrantsAHeroShowsTheCardThenTheResultThenTheMinesEnd) {
    SignIn();
    client.server().Handle("stageclear", [](const ServerRequest&) {
        return Reply::Answer("1", "0`51000`13`1`5,0,0,0,0`1`7`9001`3`0`1,2,3,4`0`1200&");
    });
    // Set before Enter, which makes this run of floor 1 count as an upgrade run for mine 3. It
    // must be back at -1, the value for no upgrade run, once the run has ended.
    stage().m_isMineUpdateStageIndex = 3;
    Enter(1);
    ASSERT_TRUE(client.StepUntil([this] { PassTalk(); return Main::m_CharCardWindow->m_isVisible; }, 6000));
    // The canned answer is the same for a win and a loss, so the lost battle is asserted here; the
    // failure message and the unsent upgrade request below depend on it.
    ASSERT_EQ(battle().m_ClientStageStartInfo.m_isClear, 0);
    const double carded = Now();
    // Collects over both waits whether the lobby was ever the current state, so that even a visit
    // of a single step is caught and not just the state at the end.
    bool lobbyUnderResult = false;
    ASSERT_TRUE(client.StepUntil([this, &lobbyUnderResult] {
        lobbyUnderResult = lobbyUnderResult || client.lobby().GetState() == LOBBYSTATE::LOBBY;
        return Main::m_StageResultWindow->m_isVisible;
    }, 300));
    // The card must stand for about three seconds before the result; with the frame tolerance that
    // means at least 2.95 s.
    EXPECT_GE(Now() - carded, 3.0 - kFrame);
    ASSERT_TRUE(client.StepUntil([this, &lobbyUnderResult] {
        lobbyUnderResult = lobbyUnderResult || client.lobby().GetState() == LOBBYSTATE::LOBBY;
        return Main::m_MessageBoxManager->isShow;
    }, 300));
    EXPECT_EQ(Main::m_MessageBoxManager->m_CurWindowInfo.exp, StageResultWindow::kMineUpgradeFailed);
    client.Step(100);  // well past the point where the old flow went to the lobby
    EXPECT_FALSE(lobbyUnderResult);
    EXPECT_EQ(client.lobby().GetState(), LOBBYSTATE::STAGE);
    EXPECT_TRUE(Main::m_StageResultWindow->m_isVisible);
    EXPECT_TRUE(RequestsFor("upgrademinestageclear").empty());
    EXPECT_EQ(stage().m_isMineUpdateStageIndex, -1);
    // The result's lobby button leads out.
    Main::m_StageResultWindow->ClickLobbyBtn();
    ASSERT_TRUE(client.StepUntil([this] { return client.lobby().GetState() == LOBBYSTATE::LOBBY; }));
    EXPECT_FALSE(Main::m_StageResultWindow->m_isVisible);
}

// Seconds are cut off, not rounded, so 59.9 still reads 59. 3660 s is one hour and one minute, and
// with the hour dropped it reads 01 : 00.
TEST_F(StageTest, PlayClockTextDropsTheHours) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case& c : {Case{0, "00 : 00"}, Case{59.9f, "00 : 59"}, Case{61, "01 : 01"}, Case{3660, "01 : 00"}})
        EXPECT_EQ(StageWindowManager::PlayTimeText(c.seconds), c.text) << c.seconds;
}

// A new record already has four zero counts, and an emptied list gives an empty string. The stage
// reports above compare their ItemDropCnt with this text.
TEST(ServerStageStartInfoTest, DropCountsAreJoinedWithoutATrailingComma) {
    ServerStageStartInfo info;
    EXPECT_EQ(info.CreateItemDropCntStr(), "0,0,0,0");
    info.m_ItemDropCnt = {3, 0, 1, 0};
    EXPECT_EQ(info.CreateItemDropCntStr(), "3,0,1,0");
    info.m_ItemDropCnt.clear();
    EXPECT_EQ(info.CreateItemDropCntStr(), "");
}

// The predicates are static and read the type through Main::m_Stage, so a bare Stage in the
// registry is enough and no client is started.
TEST(StageModesTest, ModePredicatesFollowTheHubsStage) {
    Stage stage;
    Main::ResetRegistry();
    Main::m_Stage = &stage;
    struct Case {
        StageType type;
        bool raid, azit, azitOrTest;
    };
    // In these rows a type that is azit is also azitOrTest and raid. The two Test types differ
    // from their normal forms in isAzitType alone, and Raid itself is neither kind of azit.
    const Case cases[] = {
        {StageType::Normal, false, false, false},     {StageType::Raid, true, false, false},
        {StageType::PVP, false, false, false},        {StageType::Azit, true, true, true},
        {StageType::TestAzit, true, false, true},     {StageType::UnionRaid, true, true, true},
        {StageType::TestUnionRaid, true, false, true}, {StageType::RandomRaid, true, true, true},
        {StageType::InfinityDungeon, false, false, false}, {StageType::DayDungeon, false, false, false},
    };
    for (const Case& c : cases) {
        stage.m_StageType = c.type;
        EXPECT_EQ(Stage::isRaidType(), c.raid) << static_cast<int>(c.type);
        EXPECT_EQ(Stage::isAzitType(), c.azit) << static_cast<int>(c.type);
        EXPECT_EQ(Stage::isAzitType_includeTest(), c.azitOrTest) << static_cast<int>(c.type);
    }
    // The registry points at a Stage on this function's stack, so it has to be cleared before the
    // function returns or later tests would find a dangling pointer.
    Main::ResetRegistry();
}

}  // namespace
}  // namespace game::stagetest

namespace game::stagetest {
namespace {

// A talk needs at least two lines, and then plays if the floor is not cleared yet or if replays
// are allowed. Each case sets these three inputs, enters floor 1 and looks at what comes first,
// the talk or the battle.
TEST_F(StageTest, TheIntroTalkPlaysWithTwoLinesUnlessTheStageIsClearedAndReplaysAreSkipped) {
    SignIn(1);
    OptionWindow& options = *Main::m_OptionWindow;
    auto setNoReplay = [&options](bool on) {
        // Click flips the toggle, so an option that already has the wanted value must be left
        // alone or it would end up reversed.
        if (options.GetOptionOnOffState(OptionTypeIndex::NOReplayTalk) == on) return;
        options.OpenWindow();
        options.m_OptionLines[static_cast<std::size_t>(OptionTypeIndex::NOReplayTalk)]->m_OnOffToggle->Click();
        options.CloseWindow();
    };
    struct Case {
        int lines;
        bool noReplay;
        int maxClear;
        bool played;
    };
    // Example: {2, true, 0} plays although replays are off, because a highest cleared stage of 0
    // is below floor 1. {1, false, 0} passes both of those conditions and is held back by its
    // single line.
    const Case cases[] = {
        {3, true, 1, false},       // cleared, replays skipped
        {3, false, 1, true},       // cleared, replays played
        {3, true, 0, true},        // not cleared yet
        {2, true, 0, true},        // two lines are a talk
        {1, false, 0, false},      // one line never plays
        {3, true, INT_MAX, false},  // the highest floor there is
    };
    for (const Case& c : cases) {
        // All language columns get the same number of lines, so the result does not depend on the
        // language the player has.
        for (std::vector<std::string>& lines : Row(1)->StageIntroTalk) {
            lines.clear();
            for (int i = 0; i < c.lines; ++i) lines.push_back("speech=Line " + std::to_string(i));
        }
        setNoReplay(c.noReplay);
        ASSERT_EQ(options.GetOptionOnOffState(OptionTypeIndex::NOReplayTalk), c.noReplay);
        client.userData().m_UserInfo.m_iMaxClearStageIndex = c.maxClear;
        Enter(1);
        // Waits for whichever comes first. Waiting for the talk alone would run to the step limit
        // in the cases that have none.
        ASSERT_TRUE(client.StepUntil(
            [this] { return Main::m_TalkWindowManager->m_isVisible || stage().m_RoomState == GAMEROOMSTATE::PLAYING; }, 3000));
        EXPECT_EQ(Main::m_TalkWindowManager->m_isVisible, c.played) << c.lines << " " << c.noReplay << " " << c.maxClear;
        EXPECT_EQ(stage().m_RoomState, c.played ? GAMEROOMSTATE::INTRO : GAMEROOMSTATE::PLAYING);
        PassTalk();
        // The next case enters again from the lobby, so the talk is passed, the flow is sent back
        // and a few frames are given to the change.
        client.lobby().SetState(LOBBYSTATE::LOBBY);
        client.Step(5);
    }
}

// The stage talk is the player's language column; a player who has chosen no
// language reads the fourth.
TEST_F(StageTest, TheIntroTalkIsTheColumnOfThePlayersLanguage) {
    // Every column gets its own text in two lines, since a single line would never play. Index 1
    // must then show the lines marked en and -1 those marked 4th.
    SignIn();
    const std::vector<std::string> columns = {"ko", "en", "ja", "4th"};
    for (std::size_t column = 0; column < columns.size(); ++column)
        Row(1)->StageIntroTalk[column] = {"speech=" + columns[column] + " 1", "speech=" + columns[column] + " 2"};
    const std::pair<int, const char*> cases[] = {{1, "en"}, {-1, "4th"}};
    for (const auto& [language, column] : cases) {
        SCOPED_TRACE(language);
        client.userData().m_SelectedLanguageIndex = language;
        Enter(1);
        ASSERT_TRUE(client.StepUntil(
            [this] { return Main::m_TalkWindowManager->m_isVisible || stage().m_RoomState == GAMEROOMSTATE::PLAYING; }, 3000));
        // The wait also ends on PLAYING, so the window is asserted before its list is compared.
        ASSERT_TRUE(Main::m_TalkWindowManager->m_isVisible);
        EXPECT_EQ(Main::m_TalkWindowManager->m_CurTalkList,
                  (std::vector<std::string>{std::string("speech=") + column + " 1", std::string("speech=") + column + " 2"}));
        PassTalk();
        client.lobby().SetState(LOBBYSTATE::LOBBY);
        client.Step(5);
    }
}

// The tutorial floor has its own ending: a defeat goes through INTROBATTLEEND to the lobby,
// skipping GAMEOVER, the level-up state, the result window and both server requests.
TEST_F(StageTest, LosingTheTutorialBattleEndsInItsEndTalkToTheLobbyAndSendsNothing) {
    SignIn();
    auto* recorder = client.main().gameObject().AddComponent<RoomStateRecorder>();
    Enter(Stage::kTutorialFloor);
    ASSERT_TRUE(StepToState(GAMEROOMSTATE::PLAYING));
    // The tutorial party is the fixed one, whatever the player owns.
    std::vector<int> heroes;
    // Skips entries not in use, enemies and the prince. The comparison below also fixes the order
    // in which the four heroes stand in the unit list.
    for (Heron* unit : battle().m_UnitList)
        if (unit->m_isUse && unit->m_isAlly && unit->m_ArmyType != ArmyType::Prince) heroes.push_back(unit->m_pCharInvenData->m_CharIndex);
    EXPECT_EQ(heroes, (std::vector<int>{7, 23, 20, 8}));
    // Brings the defeat about at once instead of waiting for the fight to be lost; true selects
    // the player's side, as it does for isAliveGroup.
    battle().SetAllDie(true);
    ASSERT_TRUE(client.StepUntil([this] { PassTalk(); return client.lobby().GetState() == LOBBYSTATE::LOBBY; }, 3000));
    client.StepSeconds(3);
    ASSERT_NE(recorder->Find(GAMEROOMSTATE::INTROBATTLEEND), nullptr);
    EXPECT_EQ(recorder->Find(GAMEROOMSTATE::GAMEOVER), nullptr);
    EXPECT_EQ(recorder->Find(GAMEROOMSTATE::SHOWLEVELUP), nullptr);
    EXPECT_EQ(battle().m_ClientStageStartInfo.m_isClear, 0);
    EXPECT_TRUE(RequestsFor("startstage").empty());
    EXPECT_TRUE(RequestsFor("stageclear").empty());
    EXPECT_FALSE(Main::m_StageResultWindow->m_isVisible);
}

}  // namespace
}  // namespace game::stagetest
