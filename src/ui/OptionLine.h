#pragma once
// One on/off line of the options window (also the chat window's auto-scroll
// switch): a caption, the visible switch, and a slider whose changes are only
// logged.  m_isEnable is the state readers see; the toggle shows it.  A click
// on the toggle (ClickCheck, bound by Build) switches the line; the line of the
// platform sign-in option also signs in or out.

#include <string>

#include "engine/Component.h"
#include "ui/OptionTypeIndex.h"

namespace widgets {
class Label;
class Slider;
class Toggle;
}  // namespace widgets

namespace game {

class OptionLine : public engine::Component {
public:
    OptionTypeIndex m_OptionTypeIndex = OptionTypeIndex::BGM;
    widgets::Label* m_Text = nullptr;
    widgets::Toggle* m_OnOffToggle = nullptr;
    widgets::Slider* m_UseTimingSlider = nullptr;
    bool m_isEnable = false;

    // 1 switches the line on (state and toggle); any other value off.
    void SetIntValue(int value);
    // "1" while the toggle is on, else "0" (the toggle, not m_isEnable).
    std::string GetIntValue() const;
    // The player clicked the toggle: the line follows the toggle's new value.
    void ClickCheck();

    // Registers the slider's logging.
    void Start() override;

    // Builds a line under the parent: an object with the UI id and this
    // component, and children for the caption, the toggle (whose click runs
    // ClickCheck) and the slider.  Returns the line.
    static OptionLine* Build(engine::SceneObject& parent, int uiId);

    GC_MESSAGES(engine::Component, engine::Method("ClickCheck", &OptionLine::ClickCheck))
};

}  // namespace game
