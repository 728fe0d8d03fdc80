#pragma once
// One auto-battle switch line of the auto-play settings window (normal
// stages, raids, PvP and logbridge): its toggle and label.  A tap on the
// toggle saves the settings at once.

#include "engine/Component.h"

namespace widgets {
class Label;
class Toggle;
}  // namespace widgets

namespace game {

class StageAutoSlot : public engine::Component {
public:
    widgets::Toggle* m_AutoToggle = nullptr;
    widgets::Label* m_Label = nullptr;

    void ClickBtn();

    GC_MESSAGES(engine::Component, engine::Method("ClickBtn", &StageAutoSlot::ClickBtn))
};

}  // namespace game
