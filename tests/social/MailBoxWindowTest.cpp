// The mail box: the list answer and the badge, the rows' looks, claiming one
// mail or all reward mails, the claim answer's totals, and the text mail reader.

#include "social/MailBoxWindow.h"

#include "SocialFixture.h"
#include "data/ValueController.h"
#include "social/MailBoxListSlot.h"
#include "social/MailMessageWindow.h"
#include "core/MainScene.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

// The record has eight fields: sender, receiver, time, type, a number used in some row texts, the
// reward count, the unique index and the mail text. The tests below damage it by position, so the
// order matters.
SocialFixture::Fields Mail(const std::string& type, int unique, const std::string& from = "pal", int value = 1500) {
    return {from, "me", "2024-05-01 10:00", type, "7", std::to_string(value), std::to_string(unique), "text " + type};
}

class MailBoxWindowTest : public SocialFixture {
protected:
    // By default a claim is answered with "2", which changes nothing and shows no box, so claimed
    // mails stay in the box. The tables are loaded because the tests look up achievement and
    // material rows in them.
    MailBoxWindowTest() {
        Answer("getmailboxreward", "2");
        tables().LoadGameTable(0);
    }
    GameTableManager& tables() { return *Main::m_GameTableManager; }
    MailBoxWindow& box() { return *Main::m_MailBoxWindow; }
    // The mails go through the real request and answer, so the list, the rows and the badge are
    // all updated together. A second call replaces the earlier mails.
    void Fill(std::vector<Fields> mails) {
        Answer("getmaillist", "1", std::move(mails));
        Run(box().REQ_GetMailList());
    }
    std::vector<int> Indexes() {
        std::vector<int> ids;
        for (const auto& mail : box().m_MailList) ids.push_back(mail->m_UniqueIndex);
        return ids;
    }
    // The reader with its widgets, registered like the scene's windows.
    MailMessageWindow& Reader() {
        engine::SceneObject* readerObject = client.scene().uiRoot().CreateChild("MailMessageWindow");
        MailMessageWindow* reader = readerObject->AddComponent<MailMessageWindow>();
        MailMessageWindow::BuildWidgets(*readerObject);
        // The flag is cleared so that Init goes over the scene again and takes in the widgets just
        // built; they have to exist before this call.
        Main::m_Vesk_IDManager->m_Init = false;
        Main::m_Vesk_IDManager->Init(client.runtime());
        // A row reaches the reader through this pointer, so a test has to call Reader() before it
        // clicks the row of a text mail.
        Main::m_MailMessageWindow = reader;
        return *reader;
    }
    std::vector<MailBoxListSlot*> ShownRows() { return Rows<MailBoxListSlot>(box().m_List); }
    // A missing row gives -1, which the tests rule out first, so a table without the row is not
    // mistaken for a counter that failed to rise.
    int Counter(int type) {
        AchievementTable* row = tables().Find_ACV_Table(type);
        return row != nullptr ? row->m_CurCnt : -1;
    }
};

// The badge counts all mails, text mails included, and its root is hidden once the list is empty.
// An answer without records is a valid one and clears the box.
TEST_F(MailBoxWindowTest, ListAnswerFillsTheRowsAndTheBadge) {
    Fill({Mail("RaidReward", 1), Mail("Mail", 2), Mail("WinPvP", 3), Mail("Mail", 4), Mail("AdsReward", 5)});
    EXPECT_EQ(Indexes(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ShownRows().size(), 5u);
    EXPECT_TRUE(box().m_LobbyNoticeCntLabelRoot->activeSelf());
    EXPECT_EQ(box().m_LobbyNoticeCntLabel->text(), "5");
    EXPECT_TRUE(box().m_List.relayout().isArmed());

    Fill({});
    EXPECT_TRUE(box().m_MailList.empty());
    EXPECT_TRUE(ShownRows().empty());
    EXPECT_FALSE(box().m_LobbyNoticeCntLabelRoot->activeSelf());
}

// A list answer is taken whole or not at all: the good mail 9 is not added when the record beside
// it is short. Mail 1 stays in each case, and damage is reported like "0", with one empty-text
// box.
TEST_F(MailBoxWindowTest, RefusedOrDamagedListAnswersKeepTheBox) {
    Fill({Mail("RaidReward", 1)});
    Fields shortMail = Mail("Mail", 2);
    shortMail.pop_back();
    Fields badNumber = Mail("Mail", 3);
    // Position 6 is the unique index, the number that claims use to name a mail.
    badNumber[6] = "three";
    const struct {
        std::string result;
        std::string body;
        std::vector<std::string> boxes;
    } cases[] = {
        {"0", "", {""}},
        {"2", "", {}},
        {"1", devserver::Reply::JoinRecords({Mail("Mail", 9), shortMail}), {""}},
        {"1", devserver::Reply::JoinRecords({badNumber}), {""}},
    };
    for (const auto& c : cases) {
        ClearQueued();
        box().RES_GetMailList(c.result, c.body);
        EXPECT_EQ(Indexes(), (std::vector<int>{1})) << c.result << " " << c.body;
        EXPECT_EQ(Queued(), c.boxes) << c.result << " " << c.body;
    }
}

// The type picks both icons and the text, and some texts start with the 7 from the record. The
// sender, the time and the count with its thousands separator (1500 becomes "1,500") do not depend
// on the type.
TEST_F(MailBoxWindowTest, RowsShowTheLookOfTheirType) {
    const struct {
        std::string type;
        std::string typeIcon;
        std::string message;
        std::string rewardIcon;
    } cases[] = {
        {"RaidReward", "ui_mail_icon5", "7번째 레이드 보상", "loby_icon_medal"},
        {"RaidLastHitReward", "ui_mail_icon5", "7번째 레이드 막타 보상", "loby_icon_medal"},
        {"DayRaidTicket", "ui_mail_icon1", "7 출석 보상 티켓", "RaidTicket_icon_ruby"},
        {"RandomRaidReward", "ui_mail_icon1", "7 랜덤 레이드 보상", "item_108"},
        {"PasswordChestReward", "ui_mail_icon2", "7 비번상자 보상", "loby_icon_coin"},
        {"LosePvP", "ui_mail_icon3", "너의 자리는 내가 뺏어간다. 이거나 먹어라", "loby_icon_coin"},
        {"WinPvP", "ui_mail_icon4", "내가 졌소...", "loby_icon_coin"},
        {"AzitReward", "ui_mail_icon5", "길드 점령전 보상", "loby_icon_coin"},
        {"AdsReward", "ui_mail_icon1", "광고보상", "loby_icon_ruby"},
        {"RecomFriend", "ui_mail_icon1", "친구추천보상", "loby_icon_ruby"},
        {"InfinityDungeonReward", "ui_mail_icon1", "무한던전보상", "loby_icon_ruby"},
        {"Mail", "ui_mail_icon1", "메세지가 도착하였습니다.", "loby_icon_ruby"},
        {"Unknown", "", "", ""},
    };
    for (const auto& c : cases) {
        Fill({Mail(c.type, 1)});
        ASSERT_EQ(ShownRows().size(), 1u);
        MailBoxListSlot* row = ShownRows()[0];
        // A reused row keeps what an unknown type does not set: reset it first.
        if (c.type == "Unknown") {
            row->m_MailTypeSprite->SetSpriteName("");
            row->m_RewardTypeSprite->SetSpriteName("");
            row->m_MessageLabel->SetText("");
            // The row is drawn again after the blanking, so whatever the unknown type did set
            // would show up in the checks below.
            row->UpdateWindow();
        }
        EXPECT_EQ(row->m_MailTypeSprite->spriteName(), c.typeIcon) << c.type;
        EXPECT_EQ(row->m_MessageLabel->text(), c.message) << c.type;
        EXPECT_EQ(row->m_RewardTypeSprite->spriteName(), c.rewardIcon) << c.type;
        EXPECT_EQ(row->m_SenderLabel->text(), "pal");
        EXPECT_EQ(row->m_SendTimeLabel->text(), "2024-05-01 10:00");
        EXPECT_EQ(row->m_RewardCntLabel->text(), "1,500");
    }
}

// Only the row swaps the sender "Admin" for the kingdom's name. The stored mail keeps the raw
// sender, which is what the reader shows.
TEST_F(MailBoxWindowTest, AdminMailShowsTheKingdomOnTheRowAndAdminInTheReader) {
    Fill({Mail("Mail", 1, "Admin", 30)});
    MailBoxListSlot* row = ShownRows().at(0);
    EXPECT_EQ(row->m_SenderLabel->text(), "왕국 서신");
    MailMessageWindow& reader = Reader();
    reader.OpenWindow(box().m_MailList[0]);
    EXPECT_EQ(reader.m_pMailBoxData->m_From, "Admin");
    EXPECT_EQ(reader.m_SenderNameLabel->text(), "Admin");
    EXPECT_EQ(reader.m_PresentJewelCntLabel->text(), "30");
    EXPECT_EQ(reader.m_MessageLabel->text(), "text Mail");
    EXPECT_TRUE(reader.m_isVisible);
}

// Mails 12 and 15 are text mails and are left out, so the list sent is 11,13,14. The counter of
// type 13 goes up by one although the claim is answered with "2", so the rise does not hang on a
// successful answer.
TEST_F(MailBoxWindowTest, ClaimAllSendsTheRewardIndexesAndRaisesTheirCounters) {
    Fill({Mail("WinPvP", 11), Mail("Mail", 12), Mail("AzitReward", 13), Mail("PasswordChestReward", 14),
          Mail("Mail", 15)});
    const int before13 = Counter(13);
    box().ClickAllGet();
    ASSERT_TRUE(client.StepUntilIdle());
    const auto sent = Sent("getmailboxreward");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Value("MailUniqueIndexArray"), "11,13,14");
    const std::vector<std::string> keys = sent[0].keys();
    const std::vector<std::string> expected = {"select", "UserID", "MailUniqueIndexArray", "NewAchievementState"};
    // The next line copies the first four keys, so the request must have at least that many.
    // Further keys may follow, but the order of these four is fixed.
    ASSERT_GE(keys.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 4), expected);
    ASSERT_GE(before13, 0) << "the sample achievement table has a row of type 13";
    EXPECT_EQ(Counter(13), before13 + 1);
    EXPECT_EQ(Indexes().size(), 5u);  // the mails stay until the answer lists them
}

// Mail 41 is claimed three times and mail 42 twice, yet each counter rises by one. The refused
// claims leave both mails in the box, so repeated claims are normal and must not count again.
TEST_F(MailBoxWindowTest, AMailClaimedAgainRaisesItsCounterOnce) {
    Fill({Mail("WinPvP", 41), Mail("AzitReward", 42)});
    const int before13 = Counter(13);
    const int before17 = Counter(17);
    ASSERT_GE(before13, 0);
    ASSERT_GE(before17, 0);
    box().ClickGetRewardBtn(*box().m_MailList[0]);  // refused ("2"): the mail stays
    ASSERT_TRUE(client.StepUntilIdle());
    box().ClickAllGet();
    box().ClickAllGet();  // a second tap while the claim is in flight sends nothing
    ASSERT_TRUE(client.StepUntilIdle());
    // The single claim and the first tap on claim-all make two requests; the second tap was
    // swallowed because the first had no answer yet.
    EXPECT_EQ(Sent("getmailboxreward").size(), 2u);
    box().ClickAllGet();  // claimed again once the claim has been answered
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(Sent("getmailboxreward").size(), 3u);
    EXPECT_EQ(Counter(13), before13 + 1);
    EXPECT_EQ(Counter(17), before17 + 1);
}

// An empty box stops before any request. A box with only text mails still sends one, with an empty
// index list; the "?" fallback shows that the field was really there.
TEST_F(MailBoxWindowTest, ClaimAllOfTextMailsOnlySendsAnEmptyListAndAnEmptyBoxSendsNothing) {
    box().ClickAllGet();
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_TRUE(Sent("getmailboxreward").empty());
    Fill({Mail("Mail", 1), Mail("Mail", 2)});
    box().ClickAllGet();
    ASSERT_TRUE(client.StepUntilIdle());
    ASSERT_EQ(Sent("getmailboxreward").size(), 1u);
    EXPECT_EQ(Sent("getmailboxreward")[0].Value("MailUniqueIndexArray", "?"), "");
}

// The same row button takes two ways: a reward mail is claimed at once, a text mail is only
// opened. The text mail is claimed when the reader's delete button is pressed, through the same
// command and with its own index.
TEST_F(MailBoxWindowTest, RowButtonClaimsARewardMailAndOpensTheReaderForATextMail) {
    Fill({Mail("RaidReward", 21), Mail("Mail", 22)});
    ShownRows().at(0)->ClickGetRewardBtn();
    ASSERT_TRUE(client.StepUntilIdle());
    ASSERT_EQ(Sent("getmailboxreward").size(), 1u);
    EXPECT_EQ(Sent("getmailboxreward")[0].Value("MailUniqueIndexArray"), "21");

    MailMessageWindow& reader = Reader();
    ShownRows().at(1)->ClickGetRewardBtn();
    EXPECT_TRUE(reader.m_isVisible);
    EXPECT_EQ(reader.m_pMailBoxData->m_UniqueIndex, 22);
    reader.ClickDeleteBtn();
    // The reader closes on the press itself, before the client has been stepped to fetch the
    // answer.
    EXPECT_FALSE(reader.m_isVisible);
    ASSERT_TRUE(client.StepUntilIdle());
    ASSERT_EQ(Sent("getmailboxreward").size(), 2u);
    EXPECT_EQ(Sent("getmailboxreward")[1].Value("MailUniqueIndexArray"), "22");
}

// Positions 1 to 4 are new totals for jewels, medals, gold and raid tickets, 5 lists the mails to
// remove and 6 is a number of rune pieces to add. From the list 1,3,99,bad the unknown index and
// the non-number are skipped, so mail 2 is left and the badge reads 1.
TEST_F(MailBoxWindowTest, ClaimAnswerSetsTheTotalsAddsRunePiecesAndRemovesTheListedMails) {
    Fill({Mail("RaidReward", 1), Mail("AdsReward", 2), Mail("WinPvP", 3)});
    MaterialItemTable* pieces = tables().Find_MIT_Table(MailBoxWindow::kRunePieceMaterial);
    ASSERT_NE(pieces, nullptr);
    // Starting from 10 tells adding from setting: 10 + 5 gives 15, while setting would give 5.
    pieces->m_CurCnt = 10;
    EXPECT_EQ(box().RES_GetMailBoxReward("1", "x`500`40`9000000000`12`1,3,99,bad`5&"), "1");
    EXPECT_EQ(user().m_JewelController->GetValue(), 500);
    EXPECT_EQ(user().m_MedalController->GetValue(), 40);
    EXPECT_EQ(user().m_GoldController->GetValue(), 9000000000LL);
    EXPECT_EQ(user().m_RaidTicketController->GetValue(), 12);
    EXPECT_EQ(pieces->m_CurCnt, 15);
    EXPECT_EQ(Indexes(), (std::vector<int>{2}));
    EXPECT_EQ(ShownRows().size(), 1u);
    EXPECT_EQ(box().m_LobbyNoticeCntLabel->text(), "1");

    // With no mails listed and 0 pieces the answer is still accepted, and the pieces stay at 15.
    EXPECT_EQ(box().RES_GetMailBoxReward("1", "x`500`40`9000000000`12``0&"), "1");
    EXPECT_EQ(pieces->m_CurCnt, 15);
}

// In the third case the first record is complete and only the second holds "forty", yet nothing of
// the first is applied: the whole body must be readable before a total changes. The last case
// lacks the mail list and the pieces.
TEST_F(MailBoxWindowTest, RefusedOrDamagedClaimAnswersChangeNothing) {
    Fill({Mail("RaidReward", 1)});
    // The records carry 500 jewels, so a 7 that survives shows that no total was written.
    user().m_JewelController->SetValue(7);
    const struct {
        std::string result;
        std::string body;
        std::vector<std::string> boxes;
    } cases[] = {
        {"0", "x`500`40`90`12`1`0&", {""}},
        {"2", "x`500`40`90`12`1`0&", {}},
        {"1", "x`500`40`90`12`1`0&x`500`forty`90`12`1`0&", {""}},
        {"1", "x`500`40`90`12&", {""}},
    };
    for (const auto& c : cases) {
        ClearQueued();
        box().RES_GetMailBoxReward(c.result, c.body);
        EXPECT_EQ(user().m_JewelController->GetValue(), 7) << c.result << " " << c.body;
        EXPECT_EQ(Indexes(), (std::vector<int>{1})) << c.result << " " << c.body;
        EXPECT_EQ(Queued(), c.boxes) << c.result << " " << c.body;
    }
}

// The window is visible at once with the row it already had, and the second row appears when the
// answer arrives. Closing the window leaves the badge at the new count.
TEST_F(MailBoxWindowTest, OpeningFetchesTheListAndKeepsTheOldRowsUntilTheAnswer) {
    Fill({Mail("RaidReward", 1)});
    Answer("getmaillist", "1", {Mail("RaidReward", 1), Mail("Mail", 2)});
    box().OpenWindow();
    EXPECT_TRUE(box().m_isVisible);
    EXPECT_EQ(ShownRows().size(), 1u);
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(ShownRows().size(), 2u);
    box().CloseWindow();
    EXPECT_FALSE(box().m_isVisible);
    EXPECT_EQ(box().m_LobbyNoticeCntLabel->text(), "2");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(MailBoxWindowTest, WindowAndRowButtonsAreWired) {
    Answer("getmaillist", "1", {Mail("RaidReward", 31), Mail("AdsReward", 32)});
    box().OpenWindow();
    ASSERT_TRUE(client.StepUntilIdle());
    // The button is looked up below the second row, so the tap also proves that the row passes its
    // own mail, 32, to the claim.
    engine::SceneObject* rowButton = ShownRows().at(1)->gameObject().Find("GetRewardBtn");
    ASSERT_NE(rowButton, nullptr);
    ASSERT_TRUE(widgets::Button::Tap(*rowButton));
    // The first claim must be answered before the next tap, since a claim in flight blocks
    // another. Its "2" keeps mail 32 in the box, which is why claim-all then sends 31,32.
    ASSERT_TRUE(client.StepUntilIdle());
    ASSERT_TRUE(client.Tap(MailBoxWindow::kAllGetButtonId));
    ASSERT_TRUE(client.StepUntilIdle());
    const auto sent = Sent("getmailboxreward");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Value("MailUniqueIndexArray"), "32");
    EXPECT_EQ(sent[1].Value("MailUniqueIndexArray"), "31,32");
    ASSERT_TRUE(client.Tap(MailBoxWindow::kCloseButtonId));
    EXPECT_FALSE(box().m_isVisible);
}

}  // namespace
}  // namespace game
