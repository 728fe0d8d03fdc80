#pragma once
// One auto-repeat switch line of the auto-play settings window: its toggle,
// its label and the progress bar the result windows fill while they count down
// to the automatic repeat.  A tap on the toggle saves the settings at once.

#include "engine/Component.h"

namespace widgets {
class Label;
class Slider;
class Toggle;
}  // namespace widgets

namespace game {

class StageAutoRepeatSlot : public engine::Component {
public:
    widgets::Toggle* m_AutoToggle = nullptr;
    widgets::Label* m_Label = nullptr;
    widgets::Slider* m_AutoRepeatProgress = nullptr;

    void ClickBtn();

    GC_MESSAGES(engine::Component, engine::Method("ClickBtn", &StageAutoRepeatSlot::ClickBtn))
};

}  // namespace game
