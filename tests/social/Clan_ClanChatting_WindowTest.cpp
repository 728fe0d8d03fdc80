/*
 * Exercises the clan chat board: sending a line, polling for new ones, reading the answer and
 * scrolling to the end. OpenClanTab brings up the tab, lets its first requests finish and clears
 * the log, so a test counts only what happens afterwards. Some tests work through taps and stepped
 * time, others hand a raw body straight to the RES_ handlers. The newest message time is shared
 * with the realtime chat window.
 */
#include "social/Clan_ClanChatting_Window.h"

#include <gtest/gtest.h>

#include "social/ChatTestScene.h"
#include "social/ChatWindow.h"
#include "social/RealtimeChatting_Window.h"
#include "widgets/Panel.h"
#include "widgets/ScrollBar.h"
#include "widgets/ScrollView.h"
#include "widgets/TextInput.h"

namespace game {
namespace {

class Clan_ClanChatting_WindowTest : public ChatTestScene {
protected:
    // Empty answers let polls succeed without adding lines, so tests can count requests without
    // caring about content.
    Clan_ClanChatting_WindowTest() {
        AnswerEmpty("getclanchat");
        AnswerEmpty("getnormalchat");
        client.server().Handle("addclanchat", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("1"); });
    }
    Clan_ClanChatting_Window& board() { return *Main::m_Clan_ClanChatting_Window; }
    void OpenClanTab() {
        Main::m_ChatWindow->OpenWindow();
        ASSERT_TRUE(client.Tap(ChatWindow::kClanTabId));
        ASSERT_TRUE(Settle());
        client.Step();
        ASSERT_TRUE(Settle());
        client.server().ClearRequests();
    }
    void Send(const std::string& typed) {
        board().m_ChatInput->SetValue(typed);
        ASSERT_TRUE(client.Tap(Clan_ClanChatting_Window::kBlockId + 12));
        ASSERT_TRUE(Settle());
    }
};

TEST_F(Clan_ClanChatting_WindowTest, WithoutAClanItPollsButNeverSends) {
    client.userData().m_MyClanData.m_ClanIndex = -1;
    OpenClanTab();
    Send("hello");
    EXPECT_TRUE(Sent("addclanchat").empty());
    // The typed text survives when nothing is sent. After a successful send the input is cleared,
    // as the next test shows.
    EXPECT_EQ(board().m_ChatInput->value(), "hello");
    // Just over ten seconds is enough for one poll and too short for a second.
    client.StepSeconds(10.1);
    ASSERT_TRUE(Settle());
    const auto polls = Sent("getclanchat");
    ASSERT_EQ(polls.size(), 1u);
    EXPECT_EQ(polls[0].Value("ClanIndex"), "-1");
    EXPECT_EQ(polls[0].Value("LastMessageTime"), "913600");
}

TEST_F(Clan_ClanChatting_WindowTest, AMemberSendsTheClanLineAndPollsForIt) {
    client.userData().m_MyClanData.m_ClanIndex = 42;
    OpenClanTab();
    Send("hi all");
    const auto sent = Sent("addclanchat");
    ASSERT_EQ(sent.size(), 1u);
    // The bracketed prefixes are already part of the message when it leaves the client, so the
    // server receives the complete line.
    EXPECT_EQ(sent[0].Value("Message"), "[F06EAA][길드][-] [용사] hi all");
    EXPECT_EQ(sent[0].Value("ClanIndex"), "42");
    EXPECT_EQ(board().m_ChatInput->value(), "");
    // This poll follows the send itself, so the sender does not have to wait for the countdown.
    EXPECT_EQ(Sent("getclanchat").size(), 1u);
}

TEST_F(Clan_ClanChatting_WindowTest, AnswersAppendInBodyOrderAndShareTheNewestTime) {
    // Zeroed so that the 300 expected below can only come from this answer.
    Main::m_RealtimeChatting_Window->m_LastClanMessageTime = 0;
    // Each record is index, time and text. The times 300, 120, 200 are out of order on purpose:
    // lines keep the order of the body, while the stored time is the maximum, 300, and not the
    // last one, 200.
    EXPECT_EQ(board().RES_getclanchat("1", "42`300`first&42`120`second&42`200`third&"), "1");
    EXPECT_EQ(Lines(board().m_Grid), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(board().m_ChatList[0]->m_ClanIndex, 42);
    EXPECT_EQ(board().m_LastMessageTime, 300);
    EXPECT_EQ(Main::m_RealtimeChatting_Window->m_LastClanMessageTime, 300);

    client.messageBox().m_YesNoWindows.clear();
    // The index x is not a number, so the record is refused: no line is added and its time of 400
    // must not replace 300.
    EXPECT_EQ(board().RES_getclanchat("1", "x`400`bad index&"), "0");
    EXPECT_EQ(Queued(), std::vector<std::string>{""});
    EXPECT_EQ(Lines(board().m_Grid).size(), 3u);
    EXPECT_EQ(board().m_LastMessageTime, 300);
}

TEST_F(Clan_ClanChatting_WindowTest, APausedBattleStillPollsButHoldsTheScroll) {
    client.userData().m_MyClanData.m_ClanIndex = 42;
    OpenClanTab();
    widgets::ScrollBar* bar = board().m_UIScrollView->verticalScrollBar();
    // Away from its end position, the bar can show by moving to 1 that the scroll has run.
    bar->SetValue(0);
    client.runtime().SetTimeScale(0);
    client.StepSeconds(10.1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent("getclanchat").size(), 1u);
    EXPECT_FLOAT_EQ(board().m_UpdateInvenLefeTime, 1.f);  // the answer scheduled the scroll
    // Two seconds would use up the one second left if the timer ignored the time scale. The bar
    // staying at 0 shows that a pause stops it, although polling goes on.
    client.StepSeconds(2);
    EXPECT_FLOAT_EQ(bar->value(), 0.f);
    client.runtime().SetTimeScale(1);
    client.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(bar->value(), 1.f);
    EXPECT_FLOAT_EQ(board().m_UIScrollViewPanel->alpha(), 1.f);
}

TEST_F(Clan_ClanChatting_WindowTest, TheAnswerDoesNotRestartThePollCountdown) {
    OpenClanTab();
    // A value set by hand makes a restart visible, since a handler that reset the countdown would
    // overwrite the 4.
    board().m_ChatUpdateLeftTime = 4;
    board().RES_getclanchat("1", "");
    EXPECT_FLOAT_EQ(board().m_ChatUpdateLeftTime, 4.f);
    client.messageBox().m_YesNoWindows.clear();
    // Both handlers queue a box with empty text on result 0, which gives the two entries expected
    // below.
    board().RES_getclanchat("0", "");
    board().RES_addclanchat("0", "");
    EXPECT_EQ(Queued(), (std::vector<std::string>{"", ""}));
}

}  // namespace
}  // namespace game
