#pragma once
// A two-toggle form of an option line: one toggle for on and one for off.
// No window uses it yet.

#include <string>

#include "engine/Component.h"

namespace widgets {
class Label;
class Toggle;
}  // namespace widgets

namespace game {

class OptionToggleSlot : public engine::Component {
public:
    widgets::Label* m_Label = nullptr;
    widgets::Toggle* m_OnToggle = nullptr;
    widgets::Toggle* m_OffToggle = nullptr;
    bool m_isEnable = false;

    // 1 sets the state and switches the on-toggle on; any other value clears
    // the state and switches the off-toggle on.
    void SetEnable(int value);
    // Takes the state from the on-toggle and returns it as "1" or "0".
    std::string GetStateString();
};

}  // namespace game
