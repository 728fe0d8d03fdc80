/*
 * Drives the message box through its whole path: Add_Message queues a kind and a text, a later
 * frame shows the front entry, and a button or the back key closes it and may run the action of
 * its kind. Many actions read their target from fields of the box, which must be filled before Yes
 * is pressed. Actions with a price check the player's stock first and queue a numbered message
 * when it is short. One fixture supplies the client, the table rows and the helpers, and a table
 * of kinds runs the same two checks over its rows.
 */
#include "ui/MessageBoxManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/SiteRows.h"
#include "data/StageRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Application.h"
#include "harness/ClientHarness.h"
#include "items/RuneExplainSlot.h"
#include "items/RuneSettingWindow.h"
#include "platform/Analytics.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {
namespace {

// Members are public because the prepare lambdas of the case tables are free code that reaches
// into the fixture.
class MessageBoxManagerTest : public ::testing::Test {
public:
    MessageBoxManagerTest() {
        client.Step();
        Main::m_GameTableManager->Load_ErrorListFile("GameTable/ErrorList");
        client.analytics().StartSession();
        runeSlot = client.ObjectOf("MessageBoxManager")->CreateChild("RuneLine")->AddComponent<RuneExplainSlot>();
    }

    MessageBoxManager& box() { return client.messageBox(); }
    void SetJewels(std::int64_t value) { client.userData().m_JewelController->m_iValue = value; }
    void SetRaidTickets(std::int64_t value) { client.userData().m_RaidTicketController->m_iValue = value; }
    // Takes the parents into account, so the buttons of a hidden box count as not shown; ask while
    // the box is up.
    bool Shown(widgets::Button* button) { return button->gameObject().activeInHierarchy(); }

    // Queues one box, shows it, presses Yes (or OK) and steps a frame.
    void Confirm(GameMessageType kind) {
        // Expects an empty queue and no box on show; otherwise the tap would answer an older
        // message.
        box().Add_Message(kind, "text");
        client.Step();
        ASSERT_TRUE(box().isShow);
        ASSERT_TRUE(client.Tap(MessageBoxManager::IsOneButtonKind(kind) ? MessageBoxManager::kOKButtonId
                                                                          : MessageBoxManager::kYesButtonId));
        EXPECT_FALSE(box().isShow);
        // This frame lets a box queued by the action come up, which is how the shortage test sees
        // its message.
        client.Step();
    }

    harness::ClientHarness client;
    RuneExplainSlot* runeSlot = nullptr;
    // The box and the rune line keep plain pointers to these rows, so the rows live in the fixture
    // and not in the lambdas that fill them.
    StageStateTable stageRow;
    RaidBossTable raidRow;
    RuneTable runeRow;
};

TEST_F(MessageBoxManagerTest, MessagesShowOneAtATimeInQueueOrder) {
    box().Add_Message(GameMessageType::NorMessage, "first");
    box().Add_Message(GameMessageType::ExitGame, "second");
    box().Add_Message(GameMessageType::NorMessage, "third");
    EXPECT_FALSE(box().isShow);  // queuing shows nothing by itself

    std::vector<std::string> shown;
    for (int frame = 0; frame < 8; ++frame) {
        client.Step();
        if (box().isShow) {
            shown.push_back(box().m_Exp->text());
            // ClickNo is called directly, because a NorMessage box shows no No button that could
            // be tapped.
            box().ClickNo();
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(MessageBoxManagerTest, AClosedBoxMakesRoomForTheNextOneInTheFollowingFrame) {
    box().Add_Message(GameMessageType::NorMessage, "one");
    box().Add_Message(GameMessageType::NorMessage, "two");
    client.Step();
    EXPECT_EQ(box().m_Exp->text(), "one");
    client.Step(3);
    EXPECT_EQ(box().m_Exp->text(), "one");  // still showing: the next waits
    // Only "two" is left, since a message leaves the queue when it is shown.
    EXPECT_EQ(box().m_YesNoWindows.size(), 1u);
    ASSERT_TRUE(client.Tap(MessageBoxManager::kOKButtonId));
    EXPECT_FALSE(box().isShow);
    client.Step();
    EXPECT_TRUE(box().isShow);
    EXPECT_EQ(box().m_Exp->text(), "two");
}

TEST_F(MessageBoxManagerTest, TheBoxTextIsShownUnchanged) {
    // The bracketed tag, the non-ASCII letters and the line break must reach the label as they
    // are; nothing is stripped or replaced on the way.
    box().Add_Message(GameMessageType::NorMessage, "[22ff22]골드[-]\n두 줄");
    client.Step();
    EXPECT_EQ(box().m_Exp->text(), "[22ff22]골드[-]\n두 줄");
    // Listed once, beside the sign-in screens the game flow opens at start-up.
    const std::vector<std::string> open = client.VisibleWindows();
    EXPECT_EQ(std::count(open.begin(), open.end(), "MessageBox"), 1);
}

struct KindCase {
    GameMessageType kind;
    bool oneButton;
    // Prepares the context the action reads.
    std::function<void(MessageBoxManagerTest&)> prepare;
};

// The parameter is an index into KindCases, so the number of a failing test is the position of its
// row, counted from 0.
class MessageBoxManagerKindTest : public MessageBoxManagerTest, public ::testing::WithParamInterface<int> {};

// ExitGame, ExitApp, UpdateApp and GoFaceBook are left out and tested separately: three of them
// quit, which the shared check forbids, and the last opens a page. The jewels and tickets given
// here suffice for the action, some of them exactly, so no shortage box follows.
std::vector<KindCase> KindCases() {
    return {
        {GameMessageType::NorMessage, true, [](auto&) {}},
        {GameMessageType::LogBridgeAttackCntReset, false,
         // Built: the reset request is covered by LogbridgeWindowTest.
         [](auto& t) { t.SetJewels(100); }},
        {GameMessageType::DeleteFriend, false,
         // Built: the request is checked by ButtonsAreBoundOnceAlsoWhenInitGUIArrivesTwice.
         [](auto& t) { t.box().m_DeleteFriendUserID = "friend-7"; }},
        {GameMessageType::DeleteMember, false,
         // Built: the request is covered by Clan_Member_WindowTest.
         [](auto& t) { t.box().m_OutMemberUserID = "member-3"; }},
        {GameMessageType::EnterStage, false,
         // Built: the stage list enters the stage (StageTest covers the room it opens).
         [](auto& t) {
             t.stageRow.m_Floor = 8001;  // a day-dungeon floor: no area row is needed before sign-in
             t.stageRow.m_NeedTicketCnt = 1;
             t.SetRaidTickets(1);
             t.box().m_EnterSST = &t.stageRow;
         }},
        {GameMessageType::EnterRaid, false,
         [](auto& t) {
             t.raidRow.m_Index = 1;
             t.raidRow.m_NeedCouponCnt = 4;
             t.SetRaidTickets(4);
             t.box().m_EnterRBT = &t.raidRow;
             // Built: the picker opens (DefenseTownWindowTest covers the ticket boundary).
         }},
        // Built: the request is covered by Clan_MyClanInfo_WindowTest.
        {GameMessageType::LeaveClan, false, [](auto&) {}},
        {GameMessageType::PvPAttackReset, false,
         // Built: the reset request is covered by PvPWindowTest.
         [](auto& t) { t.SetJewels(150); }},
        {GameMessageType::BanChat, false,
         // Built: the request itself is covered by ChatWindowTest.
         [](auto& t) { t.box().m_BanChatUserID = "chatter"; }},
        // Built: the start request is covered by InfinityDungeonWindowTest.
        {GameMessageType::EnterInfinityDungeon, false, [](auto&) {}},
        {GameMessageType::EnterDayDungeon, false, [](auto&) {}},
        // Built: the request is covered by HeroRequestsTest.
        {GameMessageType::ExpandINN, false, [](auto&) {}},
        // Built: with no plot chosen the cancel does nothing (FarmWindowTest covers a chosen plot).
        {GameMessageType::DeleteFarmSlot, false, [](auto&) {}},
        {GameMessageType::SettingRune, false,
         [](auto& t) { t.runeRow.m_iIndex = 8; t.box().m_SettingRuneTable = &t.runeRow; }},  // built: RuneSettingWindowTest covers the Yes
        {GameMessageType::RemoveRune, false,
         [](auto& t) {
             t.runeRow.m_iIndex = 9;
             // Grade 1 costs 50 jewels, the amount set below, so having just the price is enough.
             t.runeRow.RuneGrade = 1;
             t.runeSlot->m_pRuneTable = &t.runeRow;
             t.runeSlot->m_iSlotIndex = 2;
             t.box().m_pRemoveRuneExplainSlot = t.runeSlot;
             t.SetJewels(50);
             // built: RuneSettingWindowTest covers the Yes
         }},
        {GameMessageType::UnlockRuneSlot, false,
         [](auto& t) { t.box().m_RuneSlotUnlockIndex = 3; }},  // built: RuneSettingWindowTest
        // Built: the leave request goes out (Union_MyUnionInfo_WindowTest covers its answer).
        {GameMessageType::LeaveUnion, false, [](auto&) {}},
        {GameMessageType::EquipRebirth, false, [](auto&) {}},  // built: EquipWindowTest
    };
}

TEST_P(MessageBoxManagerKindTest, ShowsItsButtonsAndRunsItsActionOnYes) {
    // Copied, because KindCases returns a temporary list; a reference to its element would dangle
    // after this line.
    const KindCase c = KindCases()[GetParam()];
    c.prepare(*this);
    box().Add_Message(c.kind, "question");
    client.Step();
    ASSERT_TRUE(box().isShow);
    EXPECT_EQ(Shown(box().m_OKBtn), c.oneButton);
    EXPECT_EQ(Shown(box().m_YesBtn), !c.oneButton);
    EXPECT_EQ(Shown(box().m_NoBtn), !c.oneButton);

    // Cleared after the box has come up, so the search below sees only what was logged from the
    // tap on.
    client.log().Clear();
    ASSERT_TRUE(client.Tap(c.oneButton ? MessageBoxManager::kOKButtonId : MessageBoxManager::kYesButtonId));
    EXPECT_FALSE(box().isShow);
    EXPECT_FALSE(client.log().Contains(" is not built yet"));  // every action is built
    EXPECT_FALSE(client.runtime().application().quitRequested());
    client.Step();
    EXPECT_FALSE(box().isShow);  // no shortage box follows
}

TEST_P(MessageBoxManagerKindTest, NoClosesTheBoxWithoutTheAction) {
    const KindCase c = KindCases()[GetParam()];
    if (c.oneButton) GTEST_SKIP() << "no No button";
    c.prepare(*this);
    box().Add_Message(c.kind, "question");
    client.Step();
    client.log().Clear();
    ASSERT_TRUE(client.Tap(MessageBoxManager::kNoButtonId));
    EXPECT_FALSE(box().isShow);
    EXPECT_FALSE(client.log().Contains(" is not built yet"));
}

// Range leaves out its upper end, so the indices run from 0 to size - 1, and a new row in
// KindCases is picked up by both tests without a change here.
INSTANTIATE_TEST_SUITE_P(Kinds, MessageBoxManagerKindTest, ::testing::Range(0, static_cast<int>(KindCases().size())));

TEST_F(MessageBoxManagerTest, YesOfTheQuitQuestionEndsTheSessionAndQuits) {
    Confirm(GameMessageType::ExitGame);
    EXPECT_TRUE(client.runtime().application().quitRequested());
    EXPECT_FALSE(client.analytics().sessionActive());
    EXPECT_TRUE(client.log().Contains("application end"));
}

TEST_F(MessageBoxManagerTest, OKOfAnExitBoxEndsTheSessionAndQuits) {
    box().Add_Message(GameMessageType::ExitApp, "ban user  .");
    client.Step();
    EXPECT_TRUE(Shown(box().m_OKBtn));
    EXPECT_FALSE(Shown(box().m_YesBtn));
    ASSERT_TRUE(client.Tap(MessageBoxManager::kOKButtonId));
    EXPECT_TRUE(client.runtime().application().quitRequested());
    EXPECT_FALSE(client.analytics().sessionActive());
}

TEST_F(MessageBoxManagerTest, UpdateOpensTheStorePageThenQuitsAndTheSocialBoxOnlyOpensItsPage) {
    box().m_StorePageUrl = "https://store.example/app";
    box().m_SocialPageUrl = "https://social.example/game";
    // The social box comes first, because the quit request raised by UpdateApp would hide whether
    // this one had quit as well.
    Confirm(GameMessageType::GoFaceBook);
    EXPECT_EQ(client.runtime().application().openedUrls(), std::vector<std::string>{"https://social.example/game"});
    EXPECT_FALSE(client.runtime().application().quitRequested());
    Confirm(GameMessageType::UpdateApp);
    EXPECT_EQ(client.runtime().application().openedUrls().back(), "https://store.example/app");
    EXPECT_TRUE(client.runtime().application().quitRequested());
}

TEST_F(MessageBoxManagerTest, ShortagesQueueTheirNumberedMessageInsteadOfTheAction) {
    struct Case {
        GameMessageType kind;
        std::function<void(MessageBoxManagerTest&)> prepare;
        int message;
    };
    // Most amounts are one below the price: 99 jewels fail where 100 pass, 499 and 1499 fall short
    // of 500 and 1500, and 3 tickets do not cover 4.
    const Case cases[] = {
        {GameMessageType::LogBridgeAttackCntReset, [](auto& t) { t.SetJewels(99); }, 123},
        {GameMessageType::PvPAttackReset, [](auto& t) { t.SetJewels(0); }, 123},
        {GameMessageType::RemoveRune,
         [](auto& t) {
             t.runeRow.RuneGrade = 2;
             t.runeSlot->m_pRuneTable = &t.runeRow;
             t.box().m_pRemoveRuneExplainSlot = t.runeSlot;
             t.SetJewels(499);
         },
         123},
        {GameMessageType::RemoveRune,
         [](auto& t) {
             t.runeRow.RuneGrade = 3;
             t.runeSlot->m_pRuneTable = &t.runeRow;
             t.box().m_pRemoveRuneExplainSlot = t.runeSlot;
             t.SetJewels(1499);
         },
         123},
        {GameMessageType::EnterRaid,
         [](auto& t) {
             t.raidRow.m_NeedCouponCnt = 4;
             t.box().m_EnterRBT = &t.raidRow;
             t.SetRaidTickets(3);
         },
         128},
    };
    for (const Case& c : cases) {
        // The cases share one fixture and keep what earlier ones left behind, so each sets the
        // stock and the target that its check depends on.
        c.prepare(*this);
        client.log().Clear();
        Confirm(c.kind);
        EXPECT_FALSE(client.log().Contains(" is not built yet")) << static_cast<int>(c.kind);
        ASSERT_TRUE(box().isShow) << static_cast<int>(c.kind);
        EXPECT_EQ(box().m_CurWindowInfo.WindowType, GameMessageType::NorMessage);
        EXPECT_EQ(box().m_Exp->text(), Main::m_GameTableManager->m_ErrorList.GetErrorText(c.message));
        // Two empty strings would pass the comparison above, so an absent message text is ruled
        // out here.
        EXPECT_FALSE(box().m_Exp->text().empty());
        // Frees the box for the next case, whose Confirm would otherwise tap this message.
        box().ClickNo();
    }
}

TEST_F(MessageBoxManagerTest, RuneRemovalCostsByGrade) {
    // Grades outside 1 to 3 cost 0, so a row with an unexpected grade still gets an answer.
    const std::pair<int, int> costs[] = {{1, 50}, {2, 500}, {3, 1500}, {0, 0}, {4, 0}, {-1, 0}};
    for (auto [grade, cost] : costs) EXPECT_EQ(MessageBoxManager::RuneRemoveCost(grade), cost) << grade;

    runeRow.m_iIndex = 5;
    runeRow.RuneGrade = 2;
    runeSlot->m_pRuneTable = &runeRow;
    runeSlot->m_iSlotIndex = 4;
    box().m_pRemoveRuneExplainSlot = runeSlot;
    // Exactly the price of grade 2, so the removal goes through and hands the row and slot index 4
    // to the setting window.
    SetJewels(500);
    Confirm(GameMessageType::RemoveRune);
    EXPECT_EQ(Main::m_RuneSettingWindow->m_LastRemoveRuneTable, &runeRow);
    EXPECT_EQ(Main::m_RuneSettingWindow->m_LastRemoveRuneSettingSlotArrayIndex, 4);
    EXPECT_FALSE(box().isShow);
}

TEST_F(MessageBoxManagerTest, ARemovedRuneLineIsNotTouched) {
    box().m_pRemoveRuneExplainSlot = runeSlot;
    runeSlot->gameObject().Destroy();
    // The box still holds its reference to the destroyed line; this frame lets the removal take
    // effect before Yes is pressed.
    client.Step();
    // More than the dearest grade costs, so it is the destroyed line and not a shortage that stops
    // the action.
    SetJewels(5000);
    Confirm(GameMessageType::RemoveRune);
    EXPECT_FALSE(client.log().Contains("ClickRuneRemoveBtn"));
}

TEST_F(MessageBoxManagerTest, TheBackKeyHidesABoxWithoutItsAction) {
    box().m_DeleteFriendUserID = "friend-7";
    box().Add_Message(GameMessageType::DeleteFriend, "remove?");
    box().Add_Message(GameMessageType::ExitGame, "quit?");
    client.Step();
    // Called on the box directly, without the input and the hub's window order. For these
    // two-button kinds it acts as No.
    box().BackKey();
    EXPECT_FALSE(box().isShow);
    client.Step();
    ASSERT_TRUE(box().isShow);
    box().BackKey();
    EXPECT_FALSE(box().isShow);
    EXPECT_FALSE(client.runtime().application().quitRequested());
    EXPECT_FALSE(client.log().Contains("REQ_RemoveFriend"));
}

TEST_F(MessageBoxManagerTest, TheBackKeyCannotDismissAnExitBox) {
    box().Add_Message(GameMessageType::ExitApp, "ban user  .");
    client.Step();
    // With only OK on offer the back key acts as OK; merely hiding the box would let the player go
    // on.
    box().BackKey();
    EXPECT_TRUE(client.runtime().application().quitRequested());
    EXPECT_FALSE(box().isShow);
}

TEST_F(MessageBoxManagerTest, TheQuitQuestionIsMessage101InThePlayersLanguage) {
    const struct {
        int language;
        const char* text;
    } cases[] = {{0, "게임을 종료하시겠습니까?"}, {1, "Do you want to quit the game?"}, {2, "ゲームを終了しますか？"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // MsgAddExitGame appends and no frame runs in this loop, so the entry of the previous
        // language is still queued.
        box().m_YesNoWindows.clear();
        // The queued entry already carries its text, so the table has to be loaded before the
        // message is added; loading it afterwards would leave the old language in the entry.
        Main::m_GameTableManager->LoadGameTable(c.language);
        box().MsgAddExitGame();
        ASSERT_EQ(box().m_YesNoWindows.size(), 1u);
        EXPECT_EQ(box().m_YesNoWindows.front().WindowType, GameMessageType::ExitGame);
        EXPECT_EQ(box().m_YesNoWindows.front().exp, c.text);
    }
}

TEST_F(MessageBoxManagerTest, ButtonsAreBoundOnceAlsoWhenInitGUIArrivesTwice) {
    // The client has already delivered InitGUI during its start-up, so this is the second time. If
    // it bound the buttons again, one tap would run the action twice and send two requests.
    box().InitGUI();
    box().m_DeleteFriendUserID = "friend-7";
    Confirm(GameMessageType::DeleteFriend);
    // Requests are counted only once the client is idle, so a late second one would not be missed.
    ASSERT_TRUE(client.StepUntilIdle());
    const auto removals = client.server().RequestsFor("removefriend");
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals.front().Value("FriendID"), "friend-7");
}

}  // namespace
}  // namespace game
