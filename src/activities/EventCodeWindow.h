#pragma once
// The event code window: the player types the code of the social-page event
// and receives rubies for it once ("geteventruby").  The typed code is checked
// against the configured event code before anything is sent; a wrong code
// never reaches the server.

#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class TextInput;
}

namespace game {

class EventCodeWindow : public WindowBase {
public:
    static constexpr int kPanelId = 8270;
    static constexpr int kCodeInputId = 8271;
    static constexpr int kOKButtonId = 8272;
    static constexpr int kCloseButtonId = 8273;
    static constexpr int kOpenerButtonId = 8274;

    static constexpr int kWrongCodeNumber = 133;
    static constexpr int kAlreadyDoneNumber = 113;
    static constexpr int kRewardedNumber = 137;
    static constexpr const char* kInvitationText =
        "quillmoth 페이스북 페이지에 좋아요를 눌러주시면 코드를 드립니다!";

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    void CloseWindow() override;
    void ClickOK();
    engine::Task SendCode(std::string _Code);
    engine::Task REQ_geteventruby(std::string _Code);
    std::string RES_geteventruby(const std::string& _Result, const std::string& _text);

    // The event code of the configuration; set with the scene.
    std::string m_EventCode = "quillmoth";
    widgets::TextInput* m_NameInput = nullptr;
    SendGuard m_SendGuard;  // a code request is in flight

    GC_MESSAGES(WindowBase, engine::Method("ClickOK", &EventCodeWindow::ClickOK))

protected:
    void OnInitGUI() override;
};

}  // namespace game
