/*
 * Checks the union chat board from both ends: what a typed line sends to the server, and what an
 * answer does to the list. The fixture opens the chat window on the union tab and lets the first
 * requests finish, so each test starts from a settled board with no recorded requests.
 */
#include "social/UnionChatting_Window.h"

#include <gtest/gtest.h>

#include "social/ChatTestScene.h"
#include "social/ChatWindow.h"
#include "social/RealtimeChatting_Window.h"
#include "widgets/TextInput.h"

namespace game {
namespace {

class UnionChatting_WindowTest : public ChatTestScene {
protected:
    UnionChatting_WindowTest() {
        // Replies are installed before the window opens, because opening it and switching tabs may
        // already ask for chat. The final ClearRequests lets tests count only their own traffic.
        AnswerEmpty("getunionchat");
        AnswerEmpty("getnormalchat");
        client.server().Handle("addunionchat", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("1"); });
        Main::m_ChatWindow->OpenWindow();
        client.Tap(ChatWindow::kUnionTabId);
        Settle();
        client.Step();
        Settle();
        client.server().ClearRequests();
    }
    UnionChatting_Window& board() { return *Main::m_UnionChatting_Window; }
    void Send(const std::string& typed) {
        board().m_ChatInput->SetValue(typed);
        ASSERT_TRUE(client.Tap(UnionChatting_Window::kBlockId + 12));
        ASSERT_TRUE(Settle());
    }
};

TEST_F(UnionChatting_WindowTest, OnlyAUnionMemberSendsTheUnionLine) {
    client.userData().m_MyClanData.m_ClanIndex = 42;  // a clan is not enough
    Send("nobody");
    EXPECT_TRUE(Sent("addunionchat").empty());

    client.userData().m_MyUnionData.m_UnionIndex = 9;
    Send("hey");
    // Requests are not cleared after "nobody", so the single line and the single poll below cover
    // both sends.
    const auto sent = Sent("addunionchat");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Value("Message"), "[0076A3][연맹][-] [용사] hey");
    EXPECT_EQ(sent[0].Value("UnionIndex"), "9");
    EXPECT_FALSE(sent[0].Has("ClanIndex"));
    const auto polls = Sent("getunionchat");
    ASSERT_EQ(polls.size(), 1u);
    EXPECT_EQ(polls[0].Value("UnionIndex"), "9");
}

TEST_F(UnionChatting_WindowTest, AnswersFillTheUnionIndexAndLeaveTheTickerAlone) {
    Main::m_RealtimeChatting_Window->m_LastClanMessageTime = 5;
    Main::m_RealtimeChatting_Window->m_LastNorMessageTime = 5;
    // Each record is union index, time and text. The later time, 950001, becomes the board's last
    // message time, while the ticker's two times keep the marker value 5.
    EXPECT_EQ(board().RES_getunionchat("1", "9`950000`a&9`950001`b&"), "1");
    EXPECT_EQ(Lines(board().m_Grid), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(board().m_ChatList[1]->m_UnionIndex, 9);
    EXPECT_EQ(board().m_LastMessageTime, 950001);
    EXPECT_EQ(Main::m_RealtimeChatting_Window->m_LastClanMessageTime, 5);
    EXPECT_EQ(Main::m_RealtimeChatting_Window->m_LastNorMessageTime, 5);
}

}  // namespace
}  // namespace game
