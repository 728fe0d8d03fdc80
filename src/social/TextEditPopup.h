#pragma once
// The shape of the greeting and notice popups: a panel shown and hidden
// directly, a text input, an edit button and a close button.  The edit button
// refuses an empty text (silently) and a text with a bad word or an answer
// separator (message 129), and sends any other text as typed.  The newest
// text is never lost: a click repeating the text in flight sends nothing, a
// corrected text clicked meanwhile is sent once that answer is in.
// Their answers share one rule: "0" queues an empty box; "1" applies each
// record, shows the success message and closes the popup once per record.
// An answer to a text that a newer one has overtaken is applied (the server
// held that text for a moment) but reports nothing: the popup stays open for
// the answer of the newest text.  An answer acts on what its own request
// edited: a popup opened meanwhile for another target (another seat, another
// group) stays open, and a notice is kept only for the group it was sent for.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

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
    // The intent of an edit: the popup's command with what it edits.
    virtual std::string EditIntent() const = 0;
    // What sends the accepted text (made at the click, run when it is sent).
    virtual SendGuard::MakeRequest EditRequest(std::string text) = 0;
    // Called by each request's keys as it leaves.  Requests pass the gate one
    // at a time, so the answer read next is the answer of this intent.
    void NoteSent(std::string intent) { m_SentIntent = std::move(intent); }
    // The intent of the edit being answered (the popup's own, before any is sent).
    std::string AnsweredIntent() const { return m_SentIntent.empty() ? EditIntent() : m_SentIntent; }
    // The popup still edits what the answered request edited.
    bool AnswersShownTarget() const { return AnsweredIntent() == EditIntent(); }
    // A newer text of the answered edit waits to be sent after the answer now read.
    bool isOvertaken() const { return m_SendGuard.hasQueued(AnsweredIntent()); }

    // The shared answer rule.  `apply` reads and applies one record (false: the
    // record is damaged); every record is checked before any is applied, and a
    // damaged answer takes the path of "0".  Returns the result code.
    std::string HandleAnswer(const std::string& result, const std::string& body, std::size_t fieldCount,
                             const std::function<void(AnswerRecord&)>& apply, int successNumber,
                             const char* command);

    SendGuard m_SendGuard;  // the edit on its way and the newest text kept after it

private:
    std::string m_SentIntent;  // the intent of the edit sent last
};

}  // namespace game
