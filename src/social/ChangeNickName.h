#pragma once
// The popup that changes the player's nickname for 300 jewels
// ("changenickname").  One request at a time: OK does nothing while one is
// under way.  The client spends nothing itself; the answer brings the new
// nickname and the jewel total.

#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class TextInput;
}

namespace game {

class ChangeNickName : public WindowBase {
public:
    static constexpr int kPanelId = 8250;
    static constexpr int kNameInputId = 8251;
    static constexpr int kOKButtonId = 8252;
    static constexpr int kCloseButtonId = 8253;
    static constexpr int kOpenButtonId = 8254;
    static constexpr int kPrice = 300;
    static constexpr int kTooFewJewelsNumber = 123;
    static constexpr int kBadWordNumber = 129;
    static constexpr int kTakenNumber = 131;  // result "2": the nickname is already taken
    static constexpr int kChangedNumber = 134;

    // The popup changes one thing, the player's nickname: while a change is
    // under way, OK does nothing, whatever name it carries (each change costs
    // jewels, so a corrected name is not queued behind it).
    static constexpr const char* kChangeIntent = "changenickname";

    widgets::TextInput* m_NameInput = nullptr;
    SendGuard m_SendGuard;  // the nickname change under way

    void ClickOK();
    // Runs the request to its end, then allows OK again.
    engine::Task REQ_ChangeNickName(std::string _NickName);
    std::string RES_ChangeNickName(const std::string& _Result, const std::string& _text);

    // Builds the popup's widgets under the window object: the animated panel
    // (8250, hidden) with the input and the OK and close buttons, and the
    // opening button 8254 beside it.
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase, engine::Method("ClickOK", &ChangeNickName::ClickOK))

protected:
    void OnInitGUI() override;
};

}  // namespace game
