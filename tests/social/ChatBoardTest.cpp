// The three boards of the chat window send what the player typed: every line,
// equal or not, in the order typed, so a line typed while the previous one is
// on its way is sent after it, and the text goes on the wire as typed; the
// board escapes it where it shows the line.

#include "social/ChatBoard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/PHPServerLayer.h"
#include "social/ChatTestScene.h"
#include "social/ChatWindow.h"
#include "social/ClanChatLine.h"
#include "social/Clan_ClanChatting_Window.h"
#include "social/NormalChatting_Window.h"
#include "social/UnionChatting_Window.h"
#include "text/Format.h"
#include "widgets/Label.h"
#include "widgets/RecyclingGrid.h"
#include "widgets/TextInput.h"

namespace game {
namespace {

using namespace std::chrono_literals;

struct Board {
    const char* name;
    ChatBoard* (*board)();
    int tabId;
    int blockId;
    const char* addCommand;
    const char* getCommand;
    const char* lineFormat;  // {0} nickname, {1} typed text
    const char* shownTag;    // the board tag as the label shows it
};

const Board kBoards[] = {
    {"channel", [] { return static_cast<ChatBoard*>(Main::m_NormalChatting_Window); }, ChatWindow::kNormalTabId,
     NormalChatting_Window::kBlockId, "addnormalchat", "getnormalchat", NormalChatting_Window::kAllChannelFormat, "[일반]"},
    {"clan", [] { return static_cast<ChatBoard*>(Main::m_Clan_ClanChatting_Window); }, ChatWindow::kClanTabId,
     Clan_ClanChatting_Window::kBlockId, "addclanchat", "getclanchat", Clan_ClanChatting_Window::kLineFormat, "[길드]"},
    {"union", [] { return static_cast<ChatBoard*>(Main::m_UnionChatting_Window); }, ChatWindow::kUnionTabId,
     UnionChatting_Window::kBlockId, "addunionchat", "getunionchat", UnionChatting_Window::kLineFormat, "[연맹]"},
};

class ChatBoardTest : public ChatTestScene {
protected:
    ChatBoardTest() {
        client.userData().m_MyClanData.m_ClanIndex = 42;
        client.userData().m_MyUnionData.m_UnionIndex = 9;
        for (const Board& b : kBoards) AnswerEmpty(b.getCommand);
    }
    void OpenTab(const Board& b) {
        Main::m_ChatWindow->OpenWindow();
        ASSERT_TRUE(client.Tap(b.tabId));
        ASSERT_TRUE(Settle());
        client.Step();
        ASSERT_TRUE(Settle());
        client.server().ClearRequests();
    }
    // Types the line and taps the send button, without waiting for anything.
    void Type(const Board& b, const std::string& typed) {
        b.board()->m_ChatInput->SetValue(typed);
        ASSERT_TRUE(client.Tap(ChatBoard::Ids::Block(b.blockId).sendButton));
    }
    std::vector<std::string> SentMessages(const Board& b) {
        std::vector<std::string> messages;
        for (const auto& request : Sent(b.addCommand)) messages.push_back(request.Value("Message"));
        return messages;
    }
    std::string Line(const Board& b, const std::string& typed) {
        return text::Format(b.lineFormat, client.userData().m_UserInfo.m_NickName, typed);
    }
};

TEST_F(ChatBoardTest, EveryLineTypedWhileTheFirstIsOnItsWayIsSentAfterItInOrder) {
    for (const Board& b : kBoards) {
        SCOPED_TRACE(b.name);
        // Every line's answer takes 300 ms: the later lines are typed while the first is in flight.
        client.server().Handle(b.addCommand, [](const devserver::ServerRequest&) {
            return devserver::Reply::Answer("1").With(devserver::Fault::Delay(300ms));
        });
        OpenTab(b);
        Type(b, "ok");
        client.Step(3);
        ASSERT_TRUE(client.serverLayer().isSending());
        EXPECT_EQ(b.board()->m_ChatInput->value(), "");
        ASSERT_TRUE(client.Tap(ChatBoard::Ids::Block(b.blockId).sendButton));  // a double tap: the input is empty
        Type(b, "ok");  // the same line again, typed anew
        client.Step(2);
        Type(b, "bye");
        client.Step(1);
        Type(b, "ok");
        ASSERT_TRUE(Settle());
        EXPECT_EQ(SentMessages(b), (std::vector<std::string>{Line(b, "ok"), Line(b, "ok"), Line(b, "bye"), Line(b, "ok")}));
        Main::m_ChatWindow->CloseWindow();
    }
}

TEST_F(ChatBoardTest, TheLineGoesOutAsTypedAndShowsAsTyped) {
    const std::string typed = "[ff0000]red[-] [b]x";
    client.userData().m_UserInfo.m_NickName = "[00ff00]Eve";
    for (const Board& b : kBoards) {
        SCOPED_TRACE(b.name);
        client.server().Handle(b.addCommand, [](const devserver::ServerRequest&) { return devserver::Reply::Answer("1"); });
        OpenTab(b);
        Type(b, typed);
        ASSERT_TRUE(Settle());
        const std::vector<std::string> sent = SentMessages(b);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], Line(b, typed));

        // Shown, the board tag keeps its colour and the name and text read as typed.
        auto chat = std::make_shared<ChatData>();
        chat->m_Message = sent[0];
        widgets::RecyclingGrid* grid = b.board()->m_Grid;
        ASSERT_NE(grid, nullptr);
        grid->ClearItems();
        b.board()->m_ChatList = {chat};
        b.board()->UpdateWindow();
        std::vector<widgets::LineView*> views = grid->views();
        ASSERT_FALSE(views.empty());
        auto* line = dynamic_cast<ClanChatLine*>(views.front());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->m_MessageLabel->PlainText(), std::string(b.shownTag) + " [[00ff00]Eve] [ff0000]red[-] [b]x");
        EXPECT_EQ(line->m_MessageLabel->text().substr(0, 8), sent[0].substr(0, 8));
        Main::m_ChatWindow->CloseWindow();
    }
}

}  // namespace
}  // namespace game
