// The guarded controls of the chat window, its boards and the text-edit
// popups, as rows of the one intent table.  A board sends every line typed,
// equal or not, in order; its send button tapped twice on one typed line
// sends it once, since the first tap empties the input.  A popup's text is
// its target: a text corrected while the first is in flight is sent after
// it, the same one twice is sent once.
//
// The nickname popup changes one thing, the player's nickname: each change
// costs jewels, so while one is under way its OK button does nothing,
// whatever name it carries (one target).

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/IntentRows.h"
#include "core/Main.h"
#include "social/ChangeClanNoticeWindow.h"
#include "social/ChangeFriendMessageWindow.h"
#include "social/ChangeNickName.h"
#include "social/ChangePvPMessageWindow.h"
#include "social/ChangeUnionNoticeWindow.h"
#include "social/ChatBoard.h"
#include "social/ChatWindow.h"
#include "social/ClanChatLine.h"
#include "social/Clan_ClanChatting_Window.h"
#include "social/NormalChatting_Window.h"
#include "social/TextEditPopup.h"
#include "social/UnionChatting_Window.h"
#include "text/Format.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/RecyclingGrid.h"
#include "widgets/TextInput.h"

namespace game::intenttest {

namespace {

const char* const kTexts[] = {"hello [b]there", "good night"};
const char* const kLine = "ok";
const char* const kChatters[] = {"chatter-0", "chatter-1"};

void TypeAndTap(SideActivityClient& c, int inputId, int buttonId, int target) {
    if (auto* input = c.Find<widgets::TextInput>(inputId)) input->SetValue(kTexts[target]);
    c.h.Tap(buttonId);
}

// A board's send button: the board shown on its tab, the player a member of
// clan 7 in union 3.  Target 0 is the line "ok" typed once and sent (tapped
// again, the button finds the input empty); target 1 is the same line typed
// again, a line of its own: both are sent, in order.
IntentRow BoardRow(const char* name, int blockId, void (ChatWindow::*showTab)(), const char* addCommand,
                   const char* getCommand, const char* lineFormat) {
    auto typedOnce = std::make_shared<bool>(false);  // target 0's line is typed
    IntentRow row{name, addCommand,
                  [showTab, addCommand, getCommand, typedOnce](SideActivityClient& c) {
                      *typedOnce = false;
                      c.h.userData().m_MyClanData.m_ClanIndex = 7;
                      c.h.userData().m_MyUnionData.m_UnionIndex = 3;
                      c.Answer(addCommand, "1");
                      c.Answer(getCommand, "1");
                      Main::m_ChatWindow->OpenWindow();
                      (Main::m_ChatWindow->*showTab)();
                  },
                  [blockId, typedOnce](SideActivityClient& c, int target) {
                      const ChatBoard::Ids ids = ChatBoard::Ids::Block(blockId);
                      auto* input = c.Find<widgets::TextInput>(ids.input);
                      if (input != nullptr && (target == 1 || !*typedOnce)) input->SetValue(kLine);
                      *typedOnce = true;
                      c.h.Tap(ids.sendButton);
                  }};
    // The two lines are equal: both carry the line as typed.
    row.checkBoth = [addCommand, lineFormat](SideActivityClient& c) {
        const std::string line = text::Format(lineFormat, c.h.userData().m_UserInfo.m_NickName, kLine);
        std::vector<std::string> sent;
        for (const devserver::ServerRequest& request : c.RequestsFor(addCommand)) sent.push_back(request.Value("Message"));
        EXPECT_EQ(sent, (std::vector<std::string>{line, line}));
    };
    return row;
}

// A greeting or notice popup's edit button: the popup open, edits refused
// ("0"), so it stays open for the second text.
IntentRow PopupRow(const char* name, int panelId, const char* command, void (*open)()) {
    return {name, command,
            [command, open](SideActivityClient& c) {
                c.h.userData().m_MyClanData.m_ClanIndex = 7;
                c.h.userData().m_MyUnionData.m_UnionIndex = 3;
                c.Answer(command, "0");
                open();
            },
            [panelId](SideActivityClient& c, int target) {
                const TextEditPopup::Ids ids = TextEditPopup::Ids::Block(panelId);
                TypeAndTap(c, ids.input, ids.editButton, target);
            },
            "Message"};
}

// The line view of the channel board that shows the chatter's line.
ClanChatLine* LineOf(const std::string& userId) {
    NormalChatting_Window* board = Main::m_NormalChatting_Window;
    if (board == nullptr || board->m_Grid == nullptr) return nullptr;
    for (widgets::LineView* view : board->m_Grid->views()) {
        auto* line = dynamic_cast<ClanChatLine*>(view);
        if (line != nullptr && line->m_pClanChatData && line->m_pClanChatData->m_UserID == userId) return line;
    }
    return nullptr;
}

// The ban button of a channel line: the board shows a line of each chatter;
// the ban is confirmed in its box.
IntentRow BanRow() {
    return {"chat line ban", "banchat",
            [](SideActivityClient& c) {
                c.Answer("getnormalchat", "1", {{kChatters[0], "999000", "hi"}, {kChatters[1], "999001", "ho"}});
                c.Answer("banchat", "2");
                Main::m_ChatWindow->OpenWindow();
                c.h.StepUntilIdle();
            },
            [](SideActivityClient& c, int target) {
                ClanChatLine* line = LineOf(kChatters[target]);
                if (line == nullptr) return;
                if (engine::SceneObject* ban = line->gameObject().Find("BanBtn"))
                    if (auto* button = ban->GetComponent<widgets::Button>()) button->Click();
                c.h.Step();
                c.h.messageBox().ClickYes();
            },
            "BanUserID"};
}

IntentRow NickNameRow() {
    IntentRow row{"nickname change", "changenickname",
                  [](SideActivityClient& c) {
                      SideActivityClient::Jewels().SetValue(1000);
                      c.Answer("changenickname", "2");
                      Main::m_ChangeNickName->OpenWindow();
                  },
                  [](SideActivityClient& c, int target) {
                      TypeAndTap(c, ChangeNickName::kNameInputId, ChangeNickName::kOKButtonId, target);
                  },
                  "NickName"};
    row.oneTarget = true;
    return row;
}

}  // namespace

std::vector<IntentRow> ChatAndTextIntentRows() {
    return {
        BoardRow("channel board send", NormalChatting_Window::kBlockId, &ChatWindow::ClickNormalChat, "addnormalchat",
                 "getnormalchat", NormalChatting_Window::kAllChannelFormat),
        BoardRow("clan board send", Clan_ClanChatting_Window::kBlockId, &ChatWindow::ClickClanChat, "addclanchat",
                 "getclanchat", Clan_ClanChatting_Window::kLineFormat),
        BoardRow("union board send", UnionChatting_Window::kBlockId, &ChatWindow::ClickUnionChat, "addunionchat",
                 "getunionchat", UnionChatting_Window::kLineFormat),
        BanRow(),
        PopupRow("greeting edit", ChangeFriendMessageWindow::kPanelId, "changefriendmessage",
                 [] { Main::m_ChangeFriendMessageWindow->OpenWindow(); }),
        PopupRow("PvP greeting edit", ChangePvPMessageWindow::kPanelId, "changepvpmessage",
                 [] { Main::m_ChangePvPMessageWindow->OpenWindow(2); }),
        PopupRow("clan notice edit", ChangeClanNoticeWindow::kPanelId, "changeclannotice",
                 [] { Main::m_ChangeClanNoticeWindow->OpenWindow(); }),
        PopupRow("union notice edit", ChangeUnionNoticeWindow::kPanelId, "changeunionnotice",
                 [] { Main::m_ChangeUnionNoticeWindow->OpenWindow(); }),
        NickNameRow(),
    };
}

}  // namespace game::intenttest
