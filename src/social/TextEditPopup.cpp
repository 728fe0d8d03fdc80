/*
 * Runs the edit popups whose target, request and widget ids come from a derived class. A click
 * checks the typed text and hands it to the send guard together with the intent of the current
 * target. When the answer arrives, HandleAnswer compares the intent sent last with the current one
 * to decide whether to report and whether to close. The derived class must therefore call NoteSent
 * as each request leaves, or answers are matched against the current target instead.
 */
#include "social/TextEditPopup.h"

#include <utility>

#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "core/TypedText.h"
#include "core/WindowWidgets.h"
#include "social/SocialRequest.h"
#include "engine/Runtime.h"
#include "ui/CommonFuctions.h"
#include "ui/MessageBoxManager.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/TextInput.h"

namespace game {

engine::SceneObject* TextEditPopup::BuildPopup(engine::SceneObject& windowObject, const char* name, const Ids& ids) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, name, ids.panel);
    WindowWidgets::Widget<widgets::TextInput>(*panel, "Input", ids.input);
    WindowWidgets::Widget<widgets::Button>(*panel, "EditBtn", ids.editButton);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", ids.closeButton);
    return panel;
}

// Stays uninitialised while there is no id manager, so the next OpenWindow tries again.
void TextEditPopup::InitGUI() {
    if (m_InitGUI) return;
    Vesk_IDManager* idManager = Main::m_Vesk_IDManager;
    if (idManager == nullptr) return;
    m_InitGUI = true;
    const Ids ids = PopupIds();
    m_MainPanel = idManager->FindObjectInID(ids.panel);
    m_Input = idManager->FindInID<widgets::TextInput>(ids.input);
    idManager->SetButtonEvent(ids.editButton, &gameObject(), "ClickEditBtn");
    idManager->SetButtonEvent(ids.closeButton, &gameObject(), "CloseWindow");
}

void TextEditPopup::OpenWindow() {
    InitGUI();
    if (m_MainPanel != nullptr) m_MainPanel->SetActive(true);
    m_isVisible = true;
}

void TextEditPopup::CloseWindow() {
    if (m_MainPanel != nullptr) m_MainPanel->SetActive(false);
    m_isVisible = false;
}

void TextEditPopup::ClickEditBtn() {
    if (m_Input == nullptr) return;
    const std::string typed = m_Input->value();
    if (typed.empty()) return;
    if (CommonFuctions::isContainBadMent(typed) || !TypedText::IsSendable(typed)) {
        SocialRequest::PlainBox(NumberedMessage::Text(kBadWordNumber));
        return;
    }
    // The intent names what is edited and the text is passed separately, which lets the guard tell
    // a repeated click from a corrected text for the same target.
    StartTask(m_SendGuard.SendNewest(EditIntent(), typed, EditRequest(typed)));
}

std::string TextEditPopup::HandleAnswer(const std::string& result, const std::string& body, std::size_t fieldCount,
                                        const std::function<void(AnswerRecord&)>& apply, int successNumber,
                                        const char* command) {
    // Only the answer of the newest text speaks to the player.
    const bool report = !isOvertaken();
    if (result == "0") {
        if (report) SocialRequest::PlainBox("");
        return result;
    }
    // Any code other than "0" and "1" is passed back without a message, and the popup stays as it
    // is.
    if (result != "1") return result;
    AnswerRecords records = AnswerRecords::Parse(body);
    if (!records.RequireAll(fieldCount)) {
        runtime().log().Warning(std::string("answer ") + command + " refused: " + records.firstError());
        if (report) SocialRequest::PlainBox("");
        return "0";
    }
    // The popup closes only while it still edits the answered target.
    const bool shown = AnswersShownTarget();
    // Whether to close was settled before this loop, so nothing that apply changes can alter it.
    // Two records give two success boxes, and an answer with no records gives none and leaves the
    // popup open.
    for (AnswerRecord& record : records) {
        apply(record);
        if (!report) continue;
        SocialRequest::PlainBox(NumberedMessage::Text(successNumber));
        if (shown) CloseWindow();
    }
    return result;
}

}  // namespace game
