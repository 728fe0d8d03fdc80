/*
 * Turns a typed event code into a ruby reward. ClickOK compares the text with m_EventCode and
 * sends a match through the send guard; RES_geteventruby takes the server's answer, sets the ruby
 * total, marks the event as done and closes the window. The event state in the user data links the
 * two ends: while it is 0, closing the window queues an invitation to the social page.
 */
#include "activities/EventCodeWindow.h"

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "activities/ActivityAnswer.h"
#include "activities/FailAnswer.h"
#include "core/AnswerRecords.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "ui/MessageBoxManager.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/TextInput.h"

namespace game {

engine::SceneObject* EventCodeWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "EventCodePanel", kPanelId);
    WindowWidgets::Widget<widgets::TextInput>(*panel, "CodeInput", kCodeInputId);
    WindowWidgets::Widget<widgets::Button>(*panel, "OKBtn", kOKButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    // The opener sits on the lobby, outside the window's panel.
    WindowWidgets::Widget<widgets::Button>(windowObject, "EventCodeOpenBtn", kOpenerButtonId);
    return panel;
}

void EventCodeWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_NameInput = ids->FindInID<widgets::TextInput>(kCodeInputId);
    ids->SetButtonEvent(kOKButtonId, &gameObject(), "ClickOK");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    ids->SetButtonEvent(kOpenerButtonId, &gameObject(), "OpenWindow");
}

// The invitation depends on the event state alone, so it comes up on each close while the state is
// 0, whether or not a code was typed.
void EventCodeWindow::CloseWindow() {
    if (Main::m_UserData && Main::m_UserData->m_FaceBookRubyEventState == 0 && Main::m_MessageBoxManager) {
        Main::m_MessageBoxManager->Add_Message(GameMessageType::GoFaceBook, kInvitationText);
    }
    WindowBase::CloseWindow();
}

void EventCodeWindow::ClickOK() {
    // A tap while a request is in flight is dropped before the input is even read.
    if (m_SendGuard.busy() || m_NameInput == nullptr) return;
    const std::string code = m_NameInput->value();
    // The comparison is exact: a different case or an extra space counts as a wrong code.
    if (code != m_EventCode) {
        ActivityAnswer::ShowPlain(NumberedMessage::Text(kWrongCodeNumber));
        return;
    }
    StartTask(m_SendGuard.Guard(SendGuard::Intent("geteventruby", code), SendCode(code)));
}

// The code is taken by value because the coroutine can outlive the local string in ClickOK.
engine::Task EventCodeWindow::SendCode(std::string _Code) {
    co_await REQ_geteventruby(std::move(_Code));
}

engine::Task EventCodeWindow::REQ_geteventruby(std::string _Code) {
    if (Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "geteventruby";
    // The code moves into the closure, so the request owns its text.
    request.keys = [code = std::move(_Code)](RequestDictionary& dictionary) { dictionary.Add("Code", code); };
    co_await Main::m_PHPServerLayer->SendRequest(std::move(request));
}

std::string EventCodeWindow::RES_geteventruby(const std::string& _Result, const std::string& _text) {
    // "4" needs its own message and must be tested before FailAnswer::Accepted, which would turn
    // it away without showing anything. User data stays unchanged.
    if (_Result == "4") {
        ActivityAnswer::ShowPlain(NumberedMessage::Text(kAlreadyDoneNumber));
        return _Result;
    }
    if (!FailAnswer::Accepted(_Result)) return _Result;

    // Field 1 of every record is the new ruby total; all are read before any is applied.
    std::string reason;
    const auto totals = ActivityAnswer::ReadRecords<std::int32_t>(
        _text, [](AnswerRecord& record, std::int32_t& total) { total = record.Int(1); return true; }, &reason);
    if (!totals) return FailAnswer::Damaged(*this, "geteventruby", reason);
    UserData* user = Main::m_UserData;
    for (std::int32_t total : *totals) {
        // The record holds a total, so it replaces the shown value instead of being added to it.
        // With several records the last one stands.
        if (user && user->m_JewelController) user->m_JewelController->SetValue(total);
        if (user) user->m_FaceBookRubyEventState = 1;
        if (Main::m_LobbyWindowManager) {
            Main::m_LobbyWindowManager->ShowFaceBookRubyEventBtn(1);
            Main::m_LobbyWindowManager->UpdateUserInfo();
        }
    }
    ActivityAnswer::ShowPlain(NumberedMessage::Text(kRewardedNumber));
    // Closing comes after the loop has set the event state to 1; with the state still at 0,
    // CloseWindow would queue the invitation right after the reward.
    CloseWindow();
    return _Result;
}

}  // namespace game
