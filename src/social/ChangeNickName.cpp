/*
 * Takes a nickname from the input field to the server and applies the answer. ClickOK checks the
 * text, the jewels and the wording locally before it starts the guarded request, and
 * RES_ChangeNickName turns the result into a message box or new values. OnInitGUI finds the
 * widgets by the ids that BuildWidgets gave them, and without the input ClickOK does nothing.
 */
#include "social/ChangeNickName.h"

#include <memory>
#include <utility>

#include "core/AnswerRecords.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "core/TypedText.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "social/SocialRequest.h"
#include "engine/Runtime.h"
#include "ui/CommonFuctions.h"
#include "ui/MessageBoxManager.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/ObjectLifetime.h"
#include "widgets/TextInput.h"

namespace game {

namespace {

// Positions of the fields in an answer record. Position 0 is not read here but counts towards the
// three that a record must have.
enum NickNameField : std::size_t { kNickName = 1, kJewels = 2, kFieldCount = 3 };

}  // namespace

engine::SceneObject* ChangeNickName::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "ChangeNickNamePanel", kPanelId);
    WindowWidgets::Widget<widgets::TextInput>(*panel, "NameInput", kNameInputId);
    WindowWidgets::Widget<widgets::Button>(*panel, "OKBtn", kOKButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    // This button hangs on the window object and not on the panel, so hiding the panel does not
    // hide it.
    WindowWidgets::Widget<widgets::Button>(windowObject, "OpenChangeNickNameBtn", kOpenButtonId);
    return panel;
}

void ChangeNickName::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_NameInput = ids->FindInID<widgets::TextInput>(kNameInputId);
    // Handlers are given by name, so renaming a method means changing its string here as well; the
    // compiler does not notice a mismatch.
    ids->SetButtonEvent(kOKButtonId, &gameObject(), "ClickOK");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    ids->SetButtonEvent(kOpenButtonId, &gameObject(), "OpenWindow");
}

void ChangeNickName::ClickOK() {
    if (m_SendGuard.busy(kChangeIntent) || m_NameInput == nullptr) return;
    const std::string name = m_NameInput->value();
    if (name.empty()) return;
    // Missing user data counts as too few jewels, so no request goes out while the total is
    // unknown.
    ValueController* jewels = Main::m_UserData ? Main::m_UserData->m_JewelController : nullptr;
    if (jewels == nullptr || !jewels->isEnoughValue(kPrice)) {
        SocialRequest::PlainBox(NumberedMessage::Text(kTooFewJewelsNumber));
        return;
    }
    if (CommonFuctions::isContainBadMent(name) || !TypedText::IsSendable(name)) {
        SocialRequest::PlainBox(NumberedMessage::Text(kBadWordNumber));
        return;
    }
    // The guard has to use the same intent that busy tests at the top, or a second click would not
    // be held back.
    StartTask(m_SendGuard.Guard(kChangeIntent, REQ_ChangeNickName(name)));
}

engine::Task ChangeNickName::REQ_ChangeNickName(std::string _NickName) {
    // The lambda owns the name, so filling the dictionary does not depend on the caller's string.
    return SocialRequest::Send("changenickname", [name = std::move(_NickName)](RequestDictionary& dictionary) {
        dictionary.Add("NickName", name);
    });
}

std::string ChangeNickName::RES_ChangeNickName(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("fail");
        return _Result;
    }
    if (_Result == "2") {
        SocialRequest::PlainBox(NumberedMessage::Text(kTakenNumber));
        return _Result;
    }
    // Any other result goes back to the caller without a box and without a change.
    if (_Result != "1") return _Result;

    // Every record is read before any is applied: a damaged one fails the
    // answer like a refusal and changes nothing.
    AnswerRecords records = AnswerRecords::Parse(_text);
    std::vector<std::pair<std::string, std::int32_t>> changes;
    for (AnswerRecord& record : records) {
        // A record with fewer than three fields ends the reading, and the check after the loop
        // refuses the whole answer.
        if (!record.Require(kFieldCount)) break;
        changes.emplace_back(record.Text(kNickName), record.Int(kJewels));
    }
    if (records.anyFailed()) {
        runtime().log().Warning("answer changenickname refused: " + records.firstError());
        SocialRequest::PlainBox("fail");
        return "0";
    }
    for (const auto& [nickName, jewelTotal] : changes) {
        UserData::SetUserNickName(nickName);
        // The answer carries the new total, not the cost: with 1000 jewels and a price of 300, a
        // record holding 700 sets the controller to 700.
        if (Main::m_UserData && Main::m_UserData->m_JewelController)
            Main::m_UserData->m_JewelController->SetValue(jewelTotal);
        if (Main::m_LobbyWindowManager) Main::m_LobbyWindowManager->UpdateUserInfo();
    }
    SocialRequest::PlainBox(NumberedMessage::Text(kChangedNumber));
    CloseWindow();
    return _Result;
}

}  // namespace game
