/*
 * Turns one skill row's switches and slider into a setting text and back. The order of fields is
 * the contract: SetStateString reads by position what GetCurStateString writes, so the two must
 * change together.
 */
#include "battle/CharAutoSkillSlot.h"

#include "battle/AutoWindow.h"
#include "core/Main.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "text/ToText.h"
#include "widgets/Slider.h"
#include "widgets/Toggle.h"

namespace game {

void CharAutoSkillSlot::Start() {
    if (m_UseTimingSlider) m_UseTimingSlider->AddOnChange([this](float) { OnValueChanged(); });
}

// For "1,0,1,0.5" the switches become on, off, on and the slider 0.5. For "1,0" the first two
// switches are set and the result is false.
bool CharAutoSkillSlot::SetStateString(std::string_view _State) {
    const std::vector<std::string_view> items = text::SplitViews(_State, ',');
    for (std::size_t i = 0; i < m_AutoToggle.size(); ++i) {
        std::int32_t value = 0;
        if (i >= items.size() || !text::TryParse(items[i], value)) return false;
        // A number other than 1 switches off, and a missing widget is passed over while its item
        // must still parse.
        if (m_AutoToggle[i]) m_AutoToggle[i]->SetValue(value == 1);
    }
    float timing = 0;
    if (items.size() <= 3 || !text::TryParse(items[3], timing)) return false;
    if (m_UseTimingSlider) m_UseTimingSlider->SetValue(timing);
    return true;
}

std::string CharAutoSkillSlot::GetCurStateString() const {
    std::string state;
    // A missing switch writes "0," so the later fields keep their places.
    for (const widgets::Toggle* toggle : m_AutoToggle) state += toggle && toggle->value() ? "1," : "0,";
    state += text::ToString(m_UseTimingSlider ? m_UseTimingSlider->value() : 0.0f);
    return state;
}

void CharAutoSkillSlot::LogToggle(int _Index) const {
    // The index is not checked here, so callers must pass 0 to 2.
    const widgets::Toggle* toggle = m_AutoToggle[static_cast<std::size_t>(_Index)];
    runtime().log().Debug(gameObject().name() + " toggle " + std::to_string(_Index) + " " +
                          (toggle && toggle->value() ? "on" : "off"));
}

void CharAutoSkillSlot::ClickNorCheck() { LogToggle(0); }
void CharAutoSkillSlot::ClickRaidCheck() { LogToggle(1); }
void CharAutoSkillSlot::ClickPVPCheck() { LogToggle(2); }

void CharAutoSkillSlot::OnValueChanged() {
    runtime().log().Debug(gameObject().name() + " use timing " +
                          text::ToString(m_UseTimingSlider ? m_UseTimingSlider->value() : 0.0f));
}

}  // namespace game
