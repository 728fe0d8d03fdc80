/*
 * Maps one on/off state to a pair of toggles; reading it back asks only the on-toggle, and a
 * missing one gives "0".
 */
#include "ui/OptionToggleSlot.h"

#include "widgets/Toggle.h"

namespace game {

void OptionToggleSlot::SetEnable(int value) {
    m_isEnable = value == 1;
    widgets::Toggle* chosen = m_isEnable ? m_OnToggle : m_OffToggle;
    if (chosen != nullptr) chosen->SetValue(true);
}

std::string OptionToggleSlot::GetStateString() {
    m_isEnable = m_OnToggle != nullptr && m_OnToggle->value();
    return m_isEnable ? "1" : "0";
}

}  // namespace game
