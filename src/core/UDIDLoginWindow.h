#pragma once
// The typed-id sign-in: the player types an account id, which is kept in the
// local one-line file "UDID" exactly as typed and used, without its leading
// and trailing blanks, as the sign-in id of the login window.  An id that is
// blank or holds control characters is refused and nothing is written.

#include <string>

#include "ui/WindowBase.h"

namespace widgets {
class Label;
class TextInput;
}  // namespace widgets

namespace game {

class UDIDLoginWindow : public WindowBase {
public:
    static constexpr int kPanelId = 8260;
    static constexpr int kNameInputId = 8261;
    static constexpr int kOKButtonId = 8262;
    static constexpr int kCloseButtonId = 8263;
    static constexpr int kRefillButtonId = 8264;
    static constexpr int kDeviceLabelId = 8266;
    // The typed id's local file; the name is fixed.
    static constexpr char kFileName[] = "UDID";
    static constexpr char kDeviceLabelFormat[] = "UDID : {0}";

    widgets::TextInput* m_NameInput = nullptr;
    widgets::Label* m_CurDeviceUDIDLabel = nullptr;

    // Fills the input from "UDID" (trimmed; a missing file fills nothing) and
    // the label with the device identifier, then opens the panel.
    void OpenWindow() override;
    void ClickOK();

    // Builds the window's widgets under its object: the panel (8260, hidden)
    // with the input (8261), the OK, close and refill buttons (8262 to 8264)
    // and the device label (8266).
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase, engine::Method("ClickOK", &UDIDLoginWindow::ClickOK))

protected:
    void OnInitGUI() override;
};

}  // namespace game
