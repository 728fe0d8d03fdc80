/*
 * Runs a mail popup from opening to answer. OpenWindow stores the recipient, ClickSendBtn checks
 * the typed text and jewel count, and REQ_sendmail sends them under a guard. As the request is
 * filled in, a note of the sending popup and recipient is left on the registered window, where
 * RES_sendmail takes it to decide which popup to close. Several popups can share this code because
 * their widget ids differ by a fixed shift.
 */
#include "social/ClanMessageWindow.h"

#include <utility>

#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/RequestDictionary.h"
#include "core/SendGuard.h"
#include "core/TypedText.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "social/SocialRequest.h"
#include "text/Format.h"
#include "text/Parse.h"
#include "ui/CommonFuctions.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/TextInput.h"

namespace game {

void ClanMessageWindow::BuildWidgets(engine::SceneObject& windowObject, int _PanelId) {
    // The shift moves the whole id block. A panel id of 5730 gives 100, so the name label becomes
    // 5731 and the close button 5735; the default panel gives 0. OnInitGUI has to compute the same
    // shift, or it would look for ids that were not built.
    const int shift = _PanelId - kPanelId;
    engine::SceneObject& panel = *WindowWidgets::PlainPanel(windowObject, "ClanMessagePanel", _PanelId);
    WindowWidgets::Widget<widgets::Label>(panel, "NameLabel", kNameLabelId + shift);
    WindowWidgets::Widget<widgets::TextInput>(panel, "MessageInput", kMessageInputId + shift);
    WindowWidgets::Widget<widgets::TextInput>(panel, "JewelInput", kJewelInputId + shift);
    WindowWidgets::Widget<widgets::Button>(panel, "SendBtn", kSendButtonId + shift);
    WindowWidgets::Widget<widgets::Button>(panel, "CloseBtn", kCloseButtonId + shift);
}

void ClanMessageWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    // Without the id manager the widget pointers stay null, which is why the other methods test
    // them before use.
    if (ids == nullptr) return;
    const int shift = m_PanelId - kPanelId;
    m_MainPanelObject = ids->FindObjectInID(m_PanelId);
    m_FriendNickNameLabel = ids->FindInID<widgets::Label>(kNameLabelId + shift);
    m_MessageInput = ids->FindInID<widgets::TextInput>(kMessageInputId + shift);
    m_RubyCntInput = ids->FindInID<widgets::TextInput>(kJewelInputId + shift);
    ids->SetButtonEvent(kSendButtonId + shift, &gameObject(), "ClickSendBtn");
    ids->SetButtonEvent(kCloseButtonId + shift, &gameObject(), "CloseWindow");
}

void ClanMessageWindow::OpenWindow(FriendData _FriendData) {
    // Must come first: the label and panel pointers used below are set by OnInitGUI.
    InitGUI();
    m_pFriendData = std::move(_FriendData);
    if (m_FriendNickNameLabel != nullptr) m_FriendNickNameLabel->SetText(TypedText::EscapeMarkup(m_pFriendData.m_UserName));
    if (m_MainPanelObject != nullptr) m_MainPanelObject->SetActive(true);
    m_isVisible = true;
}

void ClanMessageWindow::CloseWindow() {
    if (m_MainPanelObject != nullptr) m_MainPanelObject->SetActive(false);
    m_isVisible = false;
}

void ClanMessageWindow::ClickSendBtn() {
    // An empty message is ignored without a box.
    if (m_MessageInput == nullptr || m_MessageInput->value().empty()) return;
    const std::string message = m_MessageInput->value();
    // Either check alone refuses the mail. The input keeps its text, so the player can correct it
    // and send again.
    if (CommonFuctions::isContainBadMent(message) || !TypedText::IsSendable(message)) {
        SocialRequest::PlainBox(NumberedMessage::Text(129));
        return;
    }
    std::int32_t jewels = 0;
    // A missing input counts as empty text, and empty text leaves the count at 0, which sends a
    // mail without a gift. "12" sends 12, while "-5" and "abc" end in the error box.
    const std::string typed = m_RubyCntInput != nullptr ? m_RubyCntInput->value() : std::string();
    // A count that is not a whole 32-bit number is refused like a negative one.
    if (!typed.empty() && (!text::TryParse(typed, jewels) || jewels < 0)) {
        SocialRequest::PlainBox("ruby error");
        return;
    }
    StartTask(REQ_sendmail(m_pFriendData.m_UserID, message, jewels));
}

engine::Task ClanMessageWindow::REQ_sendmail(std::string _FriendUserID, std::string _Message,
                                             std::int32_t _PresentJewelCnt) {
    // The recipient, the text and the gift make the mail: a mail resent with a
    // changed text is sent after the first one.
    std::string intent = SendGuard::Intent("sendmail", _FriendUserID, _Message, _PresentJewelCnt);
    // The lambda captures by copy because it may run after this call has returned, when references
    // to the parameters would dangle.
    return m_SendGuard.Guard(std::move(intent), SocialRequest::Send("sendmail", [=, this](RequestDictionary& keys) {
                                 // The note is written as the keys are filled, not at the click,
                                 // so a mail still waiting to leave cannot replace the note of the
                                 // one being answered.
                                 if (ClanMessageWindow* handler = Main::m_ClanMessageWindow)
                                     handler->m_SentMail = {this, _FriendUserID};
                                 keys.Add("FriendUserID", _FriendUserID);
                                 keys.Add("Message", _Message);
                                 keys.Add("PresentJewelCnt", _PresentJewelCnt);
                             }));
}

std::string ClanMessageWindow::RES_sendmail(const std::string& _Result, const std::string& _text) {
    // The note of the mail answered now (none for an answer no popup noted).
    const SentMail sent = std::exchange(m_SentMail, SentMail());
    // "0" shows a box and "1" is handled below; other results are passed back with nothing shown.
    // The note has been taken by then in each case, so it cannot be matched to a later answer.
    if (_Result == "0") {
        SocialRequest::PlainBox("");
        return _Result;
    }
    if (_Result != "1") return _Result;
    AnswerRecords records = AnswerRecords::Parse(_text);
    // Totals are collected first and applied after the loop, so one failed record leaves the jewel
    // count and the popup untouched, even if earlier records were good.
    std::vector<std::int32_t> totals;
    for (AnswerRecord& record : records) {
        totals.push_back(record.Int(1));
        // Asked after the field is read, so that a failure in reading it is caught as well.
        // Returning "0" turns the answer into a failure for the caller.
        if (record.failed()) {
            runtime().log().Warning("answer sendmail refused: " + record.error());
            SocialRequest::PlainBox("");
            return "0";
        }
    }
    // The popup that sent the mail closes, unless it has been opened for
    // another player meanwhile.
    ClanMessageWindow& sender = sent.popup != nullptr ? *sent.popup : *this;
    // If the mail went to player A and the popup now shows player B, the IDs differ and it stays
    // open. Without a note there is nothing to compare, and this window closes.
    const bool shown = sent.popup == nullptr || sender.m_pFriendData.m_UserID == sent.recipient;
    for (std::int32_t total : totals) {
        // The number replaces the jewel count and is not added to it.
        if (Main::m_UserData != nullptr && Main::m_UserData->m_JewelController != nullptr)
            Main::m_UserData->m_JewelController->SetValue(total);
        SocialRequest::PlainBox(NumberedMessage::Text(148));
        if (shown) sender.CloseWindow();
    }
    return _Result;
}

}  // namespace game
