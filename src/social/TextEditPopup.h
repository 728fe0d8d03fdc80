#pragma once
// The shape of the greeting and notice popups: a panel shown and hidden
// directly, a text input, an edit button and a close button.  The edit button
// refuses an empty text (silently) and a text with a bad word (message 129),
// and starts the popup's request with any other text; there is no
// request-under-way flag, so each accepted click sends one more request.
// Their answers share one rule: "0" queues an empty box; "1" applies each
// record, shows the success message and closes the popup once per record.

#include <cstdint>
#include <functional>
#include <string>

#include "core/SendGuard.h"
#include "engine/Component.h"
#include "core/RequestDictionary.h"
#include "engine/Task.h"

namespace widgets {
class TextInput;
}

namespace game {

class AnswerRecord;

class TextEditPopup : public engine::Component {
public:
    static constexpr int kBadWordNumber = 129;

    // The popup's UI ids: panel, input, edit button, close button.
    struct Ids {
        int panel, input, editButton, closeButton;
        static constexpr Ids Block(int base) { return {base, base + 1, base + 2, base + 3}; }
    };

    engine::SceneObject* m_MainPanel = nullptr;
    bool m_isVisible = false;
    bool m_InitGUI = false;
    widgets::TextInput* m_Input = nullptr;

    void InitGUI();
    virtual void OpenWindow();
    void CloseWindow();
    void UpdateWindow() {}
    void ClickEditBtn();

    // Builds a popup's widgets under the window object: the panel (hidden), the
    // input and the two buttons.  Returns the panel.
    static engine::SceneObject* BuildPopup(engine::SceneObject& windowObject, const char* name, const Ids& ids);

    GC_MESSAGES(engine::Component,
                engine::Method("InitGUI", &TextEditPopup::InitGUI),
                engine::Method("OpenWindow", &TextEditPopup::OpenWindow),
                engine::Method("CloseWindow", &TextEditPopup::CloseWindow),
                engine::Method("UpdateWindow", &TextEditPopup::UpdateWindow),
                engine::Method("ClickEditBtn", &TextEditPopup::ClickEditBtn))

protected:
    virtual Ids PopupIds() const = 0;
    // Starts the popup's request with the accepted text.
    virtual void StartEdit(std::string text) = 0;

    // The shared answer rule.  `apply` reads and applies one record (false: the
    // record is damaged); every record is checked before any is applied, and a
    // damaged answer takes the path of "0".  Returns the result code.
    std::string HandleAnswer(const std::string& result, const std::string& body, std::size_t fieldCount,
                             const std::function<void(AnswerRecord&)>& apply, int successNumber,
                             const char* command);

    SendGuard m_SendGuard;  // an edit request is in flight
};

}  // namespace game
