/*
 * Takes a new player's nickname from the click on OK to the stored name. OnInitGUI finds the
 * widgets that BuildWidgets made, through their shared ids; ClickOK checks the texts and starts
 * SendCreateNickName, and the answer is handled separately in RES_CreateName. The two sides meet
 * in m_CreateNameComplete, which RES_CreateName sets and courtnCreateNickName polls.
 */
#include "core/CreateNickName.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "core/TypedText.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "engine/Runtime.h"
#include "ui/CommonFuctions.h"
#include "ui/MessageBoxManager.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/ObjectLifetime.h"
#include "widgets/TextInput.h"

namespace game {

engine::SceneObject* CreateNickName::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "CreateNickNamePanel", kPanelId);
    WindowWidgets::Widget<widgets::TextInput>(*panel, "NameInput", kNameInputId)
        ->SetCharacterLimit(kNickNameCharacterLimit);
    WindowWidgets::Widget<widgets::Button>(*panel, "OKBtn", kOKButtonId);
    WindowWidgets::Widget<widgets::TextInput>(*panel, "RecommandNameInput", kRecommandInputId)
        ->SetCharacterLimit(kRecomCodeCharacterLimit);
    return panel;
}

void CreateNickName::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    // Without the id manager the input pointers stay null, and ClickOK then returns without
    // sending.
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_NameInput = ids->FindInID<widgets::TextInput>(kNameInputId);
    m_RecommandNameInput = ids->FindInID<widgets::TextInput>(kRecommandInputId);
    ids->SetButtonEvent(kOKButtonId, &gameObject(), "ClickOK");
}

void CreateNickName::ClickOK() {
    // The player's one nickname: any OK while its creation is on its way is
    // ignored, whatever name the input holds by then.
    const std::string intent = SendGuard::Intent("createnickname");
    if (m_SendGuard.busy(intent) || m_NameInput == nullptr) return;
    const std::string& name = m_NameInput->value();
    if (name.empty()) return;
    const std::string code = m_RecommandNameInput != nullptr ? m_RecommandNameInput->value() : std::string();
    // Both texts must be sendable, but the bad-word check covers the nickname alone. Either
    // failure shows message 129 and sends nothing.
    if (CommonFuctions::isContainBadMent(name) || !TypedText::IsSendable(name) || !TypedText::IsSendable(code)) {
        MessageBoxManager::QueuePlain(NumberedMessage::Text(kBadWordNumber));
        return;
    }
    StartTask(m_SendGuard.Guard(intent, SendCreateNickName(name, code)));
}

// Both texts are taken by value because the task can outlive ClickOK, whose name is a reference
// into the input widget.
engine::Task CreateNickName::SendCreateNickName(std::string _StrNickName, std::string _RecomCode) {
    if (Main::m_PHPServerLayer == nullptr) co_return;
    engine::Task request = Main::m_PHPServerLayer->REQ_CreateNickName(std::move(_StrNickName), std::move(_RecomCode));
    co_await std::move(request);
}

engine::Task CreateNickName::courtnCreateNickName() {
    while (!m_CreateNameComplete) co_await engine::Wait(0.1f);
    // An acceptance before the task starts skips the polling; one at 0.23 s is seen at about 0.3
    // s, so the task ends near 0.8 s plus a frame.
    co_await engine::Wait(0.5f);
    co_await engine::NextFrame();
}

std::string CreateNickName::RES_CreateName(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        MessageBoxManager::QueuePlain("fail");
        return _Result;
    }
    if (_Result == "2") {
        MessageBoxManager::QueuePlain(NumberedMessage::Text(kTakenNumber));
        return _Result;
    }
    if (_Result == "6") {
        MessageBoxManager::QueuePlain(NumberedMessage::Text(kRefusedNumber));
        return _Result;
    }
    // Other codes, such as "5", go back with no message and leave the window open.
    if (_Result != "1") return _Result;

    // Field 1 of each record is the accepted nickname; a record without it
    // fails the answer as a refusal does, and nothing is applied.
    AnswerRecords records = AnswerRecords::Parse(_text);
    if (!records.RequireAll(2)) {
        runtime().log().Warning("answer createnickname refused: " + records.firstError());
        MessageBoxManager::QueuePlain("fail");
        // Replaces the incoming "1", so the caller sees a failed creation; the window stays open.
        return "0";
    }
    for (AnswerRecord& record : records) UserData::SetUserNickName(record.Text(1));
    CloseWindow();
    m_CreateNameComplete = true;
    return _Result;
}

}  // namespace game
