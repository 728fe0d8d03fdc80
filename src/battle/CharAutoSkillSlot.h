#pragma once
// One skill row of the auto-play settings window (a hero skill row; the
// princess rows are the same): three mode switches (normal stages, raids,
// PvP) and a use-timing slider.  Its setting text is "t0,t1,t2,slider", each
// switch "1" or "0" and the slider in the shortest form of its float value.

#include <array>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace widgets {
class Slider;
class Sprite;
class Toggle;
}  // namespace widgets

namespace game {

class CharAutoSkillSlot : public engine::Component {
public:
    std::array<widgets::Toggle*, 3> m_AutoToggle{};
    widgets::Sprite* m_SkillIconSprite = nullptr;
    widgets::Slider* m_UseTimingSlider = nullptr;

    void Start() override;
    // Reads the row's text; stops at the first item that is missing or not a
    // number, keeping what it set before.  Returns whether every item read.
    bool SetStateString(std::string_view _State);
    std::string GetCurStateString() const;

    void ClickNorCheck();
    void ClickRaidCheck();
    void ClickPVPCheck();
    void OnValueChanged();

    GC_MESSAGES(engine::Component, engine::Method("ClickNorCheck", &CharAutoSkillSlot::ClickNorCheck),
                engine::Method("ClickRaidCheck", &CharAutoSkillSlot::ClickRaidCheck),
                engine::Method("ClickPVPCheck", &CharAutoSkillSlot::ClickPVPCheck),
                engine::Method("OnValueChanged", &CharAutoSkillSlot::OnValueChanged))

private:
    void LogToggle(int _Index) const;
};

// A princess skill row: the same as a hero skill row.
class PrincessAutoSkillSlot : public CharAutoSkillSlot {};

}  // namespace game
