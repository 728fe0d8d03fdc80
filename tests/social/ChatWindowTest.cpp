/*
 * Opens the chat window in the client scene and checks which board shows, when a board's polling
 * stops, and what banning a sender asks and sends. The fixture answers the three polling commands
 * with an empty success before a test body runs, so opening a tab needs no further server setup.
 * Two ban tests build a line view outside the boards' lists, click its ban button, answer the box
 * this queues and read the requests the dev server received. Time has to be stepped before those
 * requests are read, or one still on its way would be missed.
 */
#include "social/ChatWindow.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/NumberedMessage.h"
#include "social/ChatTestScene.h"
#include "social/ClanChatLine.h"
#include "social/Clan_ClanChatting_Window.h"
#include "social/NormalChatting_Window.h"
#include "social/UnionChatting_Window.h"
#include "text/Format.h"
#include "ui/OptionLine.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"

namespace game {
namespace {

class ChatWindowTest : public ChatTestScene {
protected:
    ChatWindowTest() {
        for (const char* command : {"getnormalchat", "getclanchat", "getunionchat"}) AnswerEmpty(command);
    }
    ChatWindow& window() { return *Main::m_ChatWindow; }
    // A line view showing a line of that sender.
    ClanChatLine* LineOf(const std::string& userId, const std::string& message) {
        auto chat = std::make_shared<ChatData>();
        chat->m_UserID = userId;
        chat->m_Message = message;
        engine::SceneObject* object = client.runtime().CreateObject("TestLine");
        // BuildLine has to run before GetComponent, which looks up the line component on the
        // object just built; SetData is then called on the result without a null check.
        ClanChatLine::BuildLine(*object);
        ClanChatLine* line = object->GetComponent<ClanChatLine>();
        line->SetData(chat);
        return line;
    }
};

// Closes on the union tab before reopening, since a first opening alone would not show whether the
// window remembers its last tab. The toggles are checked with the boards because the marked tab
// must agree with the board in view.
TEST_F(ChatWindowTest, OpeningAlwaysShowsTheChannelBoard) {
    window().OpenWindow();
    ASSERT_TRUE(client.Tap(ChatWindow::kUnionTabId));
    EXPECT_TRUE(Main::m_UnionChatting_Window->m_isVisible);
    EXPECT_FALSE(Main::m_NormalChatting_Window->m_isVisible);
    window().CloseWindow();
    EXPECT_FALSE(Main::m_UnionChatting_Window->m_isVisible);

    window().OpenWindow();
    EXPECT_TRUE(window().m_isVisible);
    EXPECT_TRUE(Main::m_NormalChatting_Window->m_isVisible);
    EXPECT_FALSE(Main::m_Clan_ClanChatting_Window->m_isVisible);
    EXPECT_FALSE(Main::m_UnionChatting_Window->m_isVisible);
    ASSERT_NE(window().m_TabToggles[0], nullptr);
    EXPECT_TRUE(window().m_TabToggles[0]->value());
    EXPECT_FALSE(window().m_TabToggles[1]->value());
}

TEST_F(ChatWindowTest, EachTabShowsExactlyItsBoard) {
    window().OpenWindow();
    struct Case {
        int tab;
        bool normal, clan, union_;
    };
    // The channel tab comes last: its board is the one shown on opening, so tapping it first would
    // pass even if the tap did nothing.
    const Case cases[] = {
        {ChatWindow::kClanTabId, false, true, false},
        {ChatWindow::kUnionTabId, false, false, true},
        {ChatWindow::kNormalTabId, true, false, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(client.Tap(c.tab)) << c.tab;
        EXPECT_EQ(Main::m_NormalChatting_Window->m_isVisible, c.normal) << c.tab;
        EXPECT_EQ(Main::m_Clan_ClanChatting_Window->m_isVisible, c.clan) << c.tab;
        EXPECT_EQ(Main::m_UnionChatting_Window->m_isVisible, c.union_) << c.tab;
    }
}

TEST_F(ChatWindowTest, ClosingOnTheUnionTabStopsItsPolling) {
    window().OpenWindow();
    ASSERT_TRUE(client.Tap(ChatWindow::kUnionTabId));
    ASSERT_TRUE(Settle());
    // The first Settle finishes the poll made on opening. The extra 0.2 s and the second Settle
    // take in the poll made when the countdown reaches 0, so the count of 2 is steady before it is
    // compared.
    client.StepSeconds(0.2);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(client.Tap(ChatWindow::kCloseButtonId));
    EXPECT_FALSE(window().m_isVisible);
    const std::size_t polls = Sent("getunionchat").size();
    EXPECT_EQ(polls, 2u);  // the first open polls, and the countdown at 0 polls again
    // Time runs on with the window closed; a countdown still alive would raise the count here.
    client.StepSeconds(25);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent("getunionchat").size(), polls);
}

TEST_F(ChatWindowTest, TheAutoScrollSwitchIsOnFromTheStart) {
    // No OpenWindow comes first: the switch must already be on in the scene as built.
    ASSERT_NE(window().m_AutoScrollToggle, nullptr);
    EXPECT_TRUE(window().m_AutoScrollToggle->m_isEnable);
}

TEST_F(ChatWindowTest, BanningAChannelLineAsksThenSendsTheSender) {
    client.server().Handle("banchat", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("9"); });
    LineOf("chatter", "[00BFF3][일반][-] [bad] hi")->ClickBanBtn();
    ASSERT_EQ(QueuedKinds(), std::vector<GameMessageType>{GameMessageType::BanChat});
    // Comparing without tags checks what the player reads: the colour codes [00BFF3] and [-] drop
    // out, while [일반] and [bad] are text and must stay, giving "[일반] [bad] hi".
    EXPECT_EQ(widgets::Label::StripTags(Queued().front()),
              text::Format(NumberedMessage::Text(ClanChatLine::kBanChatNumber), "[일반] [bad] hi"));
    EXPECT_EQ(client.messageBox().m_BanChatUserID, "chatter");
    // The step brings the queued question on show, so that ClickYes has a box to answer.
    client.Step();
    client.messageBox().ClickYes();
    ASSERT_TRUE(Settle());
    const auto sent = Sent("banchat");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Value("UserID"), "me");
    EXPECT_EQ(sent[0].Value("BanUserID"), "chatter");
}

TEST_F(ChatWindowTest, NoticeLinesAndNoSendNothing) {
    LineOf(ChatData::kNoticeUserID, "[알림] 전체 채널에 입장하셨습니다.")->ClickBanBtn();
    LineOf("", "[F06EAA][길드][-] [x] clan line")->ClickBanBtn();
    EXPECT_TRUE(Queued().empty());

    LineOf("chatter", "line")->ClickBanBtn();
    client.Step();
    client.messageBox().ClickNo();
    client.StepSeconds(1);
    EXPECT_TRUE(Sent("banchat").empty());
}

TEST_F(ChatWindowTest, BanAnswers) {
    const std::string done = ChatWindow::kBanDoneText;
    struct Case {
        std::string result, body;
        std::vector<std::string> boxes;
        bool staysOpen;
    };
    // RES_banchat is called directly, so no request is involved. With "1" the records decide:
    // "x&y&" holds two, which queue the done text twice and close the window, while an empty body
    // queues nothing and leaves it open. An unknown result such as "7" is ignored even with a
    // record. {""} expects one box, {} none.
    const Case cases[] = {
        {"0", "", {""}, true},
        {"2", "", {NumberedMessage::Text(ChatWindow::kBanRefusedNumber)}, true},
        {"1", "x&y&", {done, done}, false},
        {"1", "", {}, true},
        {"7", "x&", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result + " " + c.body);
        window().OpenWindow();
        client.messageBox().m_YesNoWindows.clear();
        EXPECT_EQ(window().RES_banchat(c.result, c.body), c.result);
        EXPECT_EQ(Queued(), c.boxes);
        EXPECT_EQ(window().m_isVisible, c.staysOpen);
    }
}

TEST_F(ChatWindowTest, ALineViewIgnoresItemsOfAnotherKind) {
    struct OtherCell : widgets::CellData {
        int Index() const override { return 0; }
        void SetIndex(int) override {}
    } other;
    ClanChatLine* line = LineOf("a", "kept");
    // A cell of another type and a null cell must both be turned away before the line's data or
    // label is touched, so "kept" survives both calls.
    line->UpdateData(&other);
    line->UpdateData(nullptr);
    EXPECT_EQ(line->m_pClanChatData->m_Message, "kept");
    EXPECT_EQ(line->m_MessageLabel->text(), "kept");

    auto chat = std::make_shared<ChatData>();
    chat->m_Message = "shown";
    ItemCellData cell(3, chat);
    line->UpdateData(&cell);
    EXPECT_EQ(line->m_pClanChatData, chat);
    EXPECT_EQ(line->m_MessageLabel->text(), "shown");
}

}  // namespace
}  // namespace game
