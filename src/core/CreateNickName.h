#pragma once
// The nickname window of a new player: the nickname (8201) and, optionally,
// the invitation code of the player who invited them (8204).  OK (8203)
// screens the nickname for bad words (numbered message 129) before it sends
// "createnickname"; one request at a time.  An accepted name is stored, the
// window closes and the creation is complete; the game flow waits for that
// on courtnCreateNickName.

#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class TextInput;
}

namespace game {

class CreateNickName : public WindowBase {
public:
    static constexpr int kPanelId = 8200;
    static constexpr int kNameInputId = 8201;
    static constexpr int kOKButtonId = 8203;
    static constexpr int kRecommandInputId = 8204;
    // Character limits of the inputs (UTF-16 units, as the platform's text fields count).
    static constexpr int kNickNameCharacterLimit = 12;
    static constexpr int kRecomCodeCharacterLimit = 10;

    static constexpr int kBadWordNumber = 129;
    static constexpr int kTakenNumber = 131;    // result "2": the nickname is already taken
    static constexpr int kRefusedNumber = 132;  // result "6": the nickname is not allowed

    widgets::TextInput* m_NameInput = nullptr;
    widgets::TextInput* m_RecommandNameInput = nullptr;
    bool m_CreateNameComplete = false;  // a nickname was accepted; never reset
    SendGuard m_SendGuard;  // a creation request is on its way

    void ClickOK();
    // Runs the creation request to its end, then allows OK again.
    engine::Task SendCreateNickName(std::string _StrNickName, std::string _RecomCode);
    // Ends 0.5 s and one frame after a nickname was accepted.
    engine::Task courtnCreateNickName();

    std::string RES_CreateName(const std::string& _Result, const std::string& _text);

    // Builds the window's widgets under its object: the panel (8200, hidden)
    // with the two inputs (8201, 8204) and the OK button (8203).
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase, engine::Method("ClickOK", &CreateNickName::ClickOK))

protected:
    void OnInitGUI() override;
};

}  // namespace game
