/*
 * Runs the panel where a player signs in with a typed id. BuildWidgets creates the widgets under
 * fixed ids, and OnInitGUI later finds them by the same ids and ties the buttons to handlers by
 * name. OpenWindow fills the input from the saved file, and ClickOK checks the text, saves it and
 * passes the trimmed id to the login window.
 */
#include "core/UDIDLoginWindow.h"

#include <optional>

#include "core/LoginWindow.h"
#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "data/FileIO.h"
#include "text/Format.h"
#include "text/Split.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/TextInput.h"

namespace game {

engine::SceneObject* UDIDLoginWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "UDIDLoginPanel", kPanelId);
    WindowWidgets::Widget<widgets::TextInput>(*panel, "NameInput", kNameInputId);
    WindowWidgets::Widget<widgets::Button>(*panel, "OKBtn", kOKButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "RefillBtn", kRefillButtonId);
    WindowWidgets::Widget<widgets::Label>(*panel, "DeviceUDIDLabel", kDeviceLabelId);
    return panel;
}

void UDIDLoginWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_NameInput = ids->FindInID<widgets::TextInput>(kNameInputId);
    m_CurDeviceUDIDLabel = ids->FindInID<widgets::Label>(kDeviceLabelId);
    ids->SetButtonEvent(kOKButtonId, &gameObject(), "ClickOK");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    // The refill button runs OpenWindow again, which puts the saved id back over whatever stands
    // in the input.
    ids->SetButtonEvent(kRefillButtonId, &gameObject(), "OpenWindow");
}

void UDIDLoginWindow::OpenWindow() {
    if (m_NameInput && Main::m_FileIO) {
        if (std::optional<std::string> typed = Main::m_FileIO->readStringFromFile(kFileName))
            m_NameInput->SetValue(text::Trim(*typed));
    }
    const std::string deviceId = Main::m_LoginWindow ? Main::m_LoginWindow->DeviceIdentifier() : std::string();
    if (m_CurDeviceUDIDLabel) m_CurDeviceUDIDLabel->SetText(text::Format(kDeviceLabelFormat, deviceId));
    WindowBase::OpenWindow();
}

void UDIDLoginWindow::ClickOK() {
    // An empty input ends the click without a message, and the panel stays open.
    if (m_NameInput == nullptr || m_NameInput->value().empty()) return;
    const std::string& typed = m_NameInput->value();
    // An id of blanks only would sign in with the empty id; a line break
    // would not survive the one-line file.
    if (!LoginWindow::IsUsableSignInId(typed)) return;
    if (Main::m_FileIO) Main::m_FileIO->writeStringToFile(typed, kFileName);
    // typed refers to the input's own string, so the trimmed copy is taken before the window
    // closes.
    std::string id = text::Trim(typed);
    CloseWindow();
    if (LoginWindow* login = Main::m_LoginWindow) {
        // The id is stored before the login window opens, so that it is already in place when
        // OpenWindow(true) runs.
        login->m_GoogleID = std::move(id);
        login->OpenWindow(true);
    }
}

}  // namespace game
