#pragma once
// The skill card of one hero on the battle screen: the hero's face, grade and
// class, its chosen skill with MP cost, attack per target and cool time.  A tap
// orders the unit to use the skill on its next attack; under the auto-use
// switches the card orders it by itself.  The battle screen binds a card to a
// unit when the hero spawns; the card stops updating when the unit dies.

#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Button;
class Label;
class Slider;
class Sprite;
class Toggle;
}  // namespace widgets

namespace game {

class Heron;
struct SkillTable;

class IngameSkillSlot : public engine::Component {
public:
    static constexpr float kBaseCoolTime = 3.0f;
    static constexpr float kAutoIntervalSeconds = 0.1f;
    // A group may use the skill with up to this much MP short of the cost.
    static constexpr float kMPSlack = 0.5f;
    // A heal skill is used automatically for an ally below this share of health.
    static constexpr double kWeakAllyHealthShare = 0.2;
    static constexpr const char* kEmptySkillIcon = "skill_icon_empty";

    // Builds the card's widgets on the object and the card itself.
    static IngameSkillSlot* Build(engine::SceneObject& cardObject);

    // Binds the card to a unit, or clears it with none.
    void Init(Heron* _Unit);
    // Orders the skill when the room plays, no order is pending, MP, targets
    // and cool time allow it.
    void ClickBtn();
    void Auto();
    void Update() override;

    // The MP the unit's skill costs: its need less the group's and the hero's
    // reductions (percent); unclamped.  The reductions are fixed once the
    // battle's groups are set up, so the cost is worked out again only when
    // the card's unit or the unit's own need changes.
    float GetNeedMP() const;
    // The cool time of one use: 3 s less the hero's cool-time runes; no lower bound.
    float GetCoolTime() const;
    // The cool-time slider: the part still to run, within 0..1 (0 while no
    // cool time has been set).
    float CoolTimeFraction() const;

    widgets::Button* m_Btn = nullptr;
    widgets::Sprite* m_SkillSprite = nullptr;
    widgets::Label* m_SkillNameLabel = nullptr;
    SkillTable* m_pSKT = nullptr;
    Heron* m_MasterHeron = nullptr;
    widgets::Slider* m_CoolTimeSlider = nullptr;
    float m_SkillCoolTimeLeftTime = 0;
    float m_SkillCoolTime = 0;
    widgets::Label* m_NeedMPLabel = nullptr;
    engine::SceneObject* m_DieMaskRoot = nullptr;
    int m_iAllyType = 0;
    bool m_iAuttoToggle = true;
    int m_AutoToggleIndex = -1;
    widgets::Label* m_ATKLabel = nullptr;
    widgets::Sprite* m_GradeBG = nullptr;
    widgets::Sprite* m_FaceSprite = nullptr;
    widgets::Sprite* m_GradeSprite = nullptr;
    widgets::Sprite* m_ArmyTypeIcon = nullptr;
    widgets::Label* m_CharNameLabel = nullptr;
    float fAutoInterval = kAutoIntervalSeconds;
    // The auto toggle named by m_AutoToggleIndex (set by the battle screen).
    widgets::Toggle* m_AutoToggle = nullptr;

    GC_MESSAGES(engine::Component, engine::Method("ClickBtn", &IngameSkillSlot::ClickBtn))

private:
    float ComputeNeedMP() const;
    // Hides the card and empties its labels, button, slider and death mask;
    // the skill picture goes back to the empty one only when asked.
    void ShowEmpty(bool _ResetPicture);
    void ShowSkill();
    bool AutoAllowed() const;

    // The cost last worked out, and what it was worked out for.
    struct NeedMPCache {
        const Heron* unit = nullptr;
        float need = 0;
        float cost = 0;
    };
    mutable NeedMPCache m_NeedMPCache;
};

}  // namespace game
