/*
 * Shows a single text mail and lets the player claim it from there. OpenWindow takes the mail,
 * keeps it in m_pMailBoxData and fills the labels that OnInitGUI looked up by id; the delete
 * button later hands that same mail to the mail box window, which does the claiming. Nothing is
 * sent to the server from here.
 */
#include "social/MailMessageWindow.h"

#include "core/Main.h"
#include "core/TypedText.h"
#include "core/WindowWidgets.h"
#include "social/MailBoxWindow.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

void MailMessageWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject& panel = *WindowWidgets::PlainPanel(windowObject, "MailMessagePanel", kPanelId);
    WindowWidgets::Widget<widgets::Label>(panel, "SenderLabel", kSenderLabelId);
    WindowWidgets::Widget<widgets::Label>(panel, "MessageLabel", kMessageLabelId);
    WindowWidgets::Widget<widgets::Label>(panel, "JewelLabel", kJewelLabelId);
    WindowWidgets::Widget<widgets::Button>(panel, "DeleteBtn", kDeleteButtonId);
    WindowWidgets::Widget<widgets::Button>(panel, "CloseBtn", kCloseButtonId);
}

void MailMessageWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    // Without the id manager the panel and label pointers stay null, which is why OpenWindow and
    // CloseWindow test each one before use.
    if (ids == nullptr) return;
    m_MainPanelObject = ids->FindObjectInID(kPanelId);
    m_SenderNameLabel = ids->FindInID<widgets::Label>(kSenderLabelId);
    m_MessageLabel = ids->FindInID<widgets::Label>(kMessageLabelId);
    m_PresentJewelCntLabel = ids->FindInID<widgets::Label>(kJewelLabelId);
    ids->SetButtonEvent(kDeleteButtonId, &gameObject(), "ClickDeleteBtn");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
}

void MailMessageWindow::OpenWindow(MailBoxDataPtr _Data) {
    InitGUI();
    // A null mail leaves the previous mail and the window's visibility as they were.
    if (_Data == nullptr) return;
    m_pMailBoxData = std::move(_Data);
    // Sender and message are free text, so their markup is escaped and shows as typed; the jewel
    // count is a formatted number and needs none.
    if (m_SenderNameLabel != nullptr) m_SenderNameLabel->SetText(TypedText::EscapeMarkup(m_pMailBoxData->m_From));
    if (m_MessageLabel != nullptr) m_MessageLabel->SetText(TypedText::EscapeMarkup(m_pMailBoxData->m_Message));
    if (m_PresentJewelCntLabel != nullptr) m_PresentJewelCntLabel->SetText(text::Format("{0}", m_pMailBoxData->m_Value));
    if (m_MainPanelObject != nullptr) m_MainPanelObject->SetActive(true);
    m_isVisible = true;
}

void MailMessageWindow::CloseWindow() {
    if (m_MainPanelObject != nullptr) m_MainPanelObject->SetActive(false);
    m_isVisible = false;
}

// Claims first, then hides the panel whether or not a claim could be made. CloseWindow does not
// reset m_pMailBoxData.
void MailMessageWindow::ClickDeleteBtn() {
    if (m_pMailBoxData != nullptr && Main::m_MailBoxWindow != nullptr)
        Main::m_MailBoxWindow->ClickGetRewardBtn(*m_pMailBoxData);
    CloseWindow();
}

}  // namespace game
