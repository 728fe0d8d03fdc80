/*
 * Runs the frame around the three chat boards and sends chat bans. Widgets built under fixed ids
 * are looked up again by those ids at initialisation, and the buttons are tied to their handlers
 * by method name. A tab click goes through ShowBoard, which reaches the boards through the
 * pointers in Main. A ban goes out through the send guard, and RES_banchat turns its answer into
 * message boxes.
 */
#include "social/ChatWindow.h"

#include <utility>

#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "core/SendGuard.h"
#include "core/WindowWidgets.h"
#include "social/Clan_ClanChatting_Window.h"
#include "social/NormalChatting_Window.h"
#include "social/SocialRequest.h"
#include "social/UnionChatting_Window.h"
#include "ui/MessageBoxManager.h"
#include "ui/OptionLine.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Toggle.h"

namespace game {

engine::SceneObject* ChatWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "ChatWindowPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    OptionLine::Build(*panel, kAutoScrollId);
    for (int id : {kNormalTabId, kClanTabId}) {
        engine::SceneObject* tab = WindowWidgets::Element(*panel, "Tab", id);
        tab->AddComponent<widgets::Toggle>();
        tab->AddComponent<widgets::Button>();
    }
    WindowWidgets::Widget<widgets::Button>(*panel, "UnionTab", kUnionTabId);
    return panel;
}

void ChatWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    m_AutoScrollToggle = ids->FindInID<OptionLine>(kAutoScrollId);
    if (m_AutoScrollToggle != nullptr) m_AutoScrollToggle->SetIntValue(1);
    // The lookup relies on the two tab ids being consecutive: k = 0 gives 8410 and k = 1 gives
    // 8411. The union tab has no toggle, so it is not held here.
    for (std::size_t k = 0; k < m_TabToggles.size(); ++k) {
        const int id = kNormalTabId + static_cast<int>(k);
        m_TabToggles[k] = ids->FindInID<widgets::Toggle>(id);
        m_TabBtns[k] = ids->FindInID<widgets::Button>(id);
    }
    // These handler names are the ones registered in GC_MESSAGES, so renaming a handler means
    // changing both places.
    ids->SetButtonEvent(kNormalTabId, &gameObject(), "ClickNormalChat");
    ids->SetButtonEvent(kClanTabId, &gameObject(), "ClickClanChat");
    ids->SetButtonEvent(kUnionTabId, &gameObject(), "ClickUnionChat");
}

void ChatWindow::OpenWindow() {
    InitGUI();
    ClickNormalChat();
    // ShowBoard does not touch the toggles, so they are set here to match the channel board it has
    // just opened.
    if (m_TabToggles[0] != nullptr) m_TabToggles[0]->SetValue(true);
    if (m_TabToggles[1] != nullptr) m_TabToggles[1]->SetValue(false);
    if (m_MainPanel != nullptr) m_MainPanel->BringIn();
    m_isVisible = true;
}

void ChatWindow::CloseWindow() {
    if (Main::m_NormalChatting_Window) Main::m_NormalChatting_Window->CloseWindow();
    if (Main::m_Clan_ClanChatting_Window) Main::m_Clan_ClanChatting_Window->CloseWindow();
    if (Main::m_UnionChatting_Window) Main::m_UnionChatting_Window->CloseWindow();
    if (m_MainPanel != nullptr) m_MainPanel->Dismiss();
    m_isVisible = false;
}

void ChatWindow::ClickNormalChat() { ShowBoard(Board::Normal); }
void ChatWindow::ClickClanChat() { ShowBoard(Board::Clan); }
void ChatWindow::ClickUnionChat() { ShowBoard(Board::Union); }

void ChatWindow::ShowBoard(Board shown) {
    auto apply = [shown](ChatBoard* board, Board which) {
        // A board that Main does not hold is skipped, and the others are still switched.
        if (board == nullptr) return;
        if (which == shown) board->OpenWindow();
        else board->CloseWindow();
    };
    apply(Main::m_NormalChatting_Window, Board::Normal);
    apply(Main::m_Clan_ClanChatting_Window, Board::Clan);
    apply(Main::m_UnionChatting_Window, Board::Union);
}

engine::Task ChatWindow::REQ_banchat(std::string _BanUserID) {
    // A ban of another sender waits at the request gate; the same sender's
    // ban under way is a double tap.
    std::string intent = SendGuard::Intent("banchat", _BanUserID);
    // The intent has to be built before this statement: the capture moves the id away, and the
    // order in which call arguments are evaluated is not fixed. The lambda owns the id, so it does
    // not depend on the parameter's lifetime.
    return m_SendGuard.Guard(std::move(intent), SocialRequest::Send("banchat", [id = std::move(_BanUserID)](RequestDictionary& dictionary) {
        dictionary.Add("BanUserID", id);
    }));
}

std::string ChatWindow::RES_banchat(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "2") {
        SocialRequest::PlainBox(NumberedMessage::Text(kBanRefusedNumber));
    } else if (_Result == "1") {
        // The records' fields are not read: one confirmation per record.
        AnswerRecords records = AnswerRecords::Parse(_text);
        // An answer "1" without records shows no box and leaves the window open; with two records
        // both the box and the close run twice.
        for (std::size_t k = 0; k < records.size(); ++k) {
            SocialRequest::PlainBox(kBanDoneText);
            CloseWindow();
        }
    }
    return _Result;
}

}  // namespace game
