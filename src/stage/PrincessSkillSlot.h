#pragma once
// One princess skill button of the battle screen.  It runs one cycle: ready,
// in use for the skill's use time, cooling down for its cool time, ready
// again; the battle manager starts and ends the skill's effect.  Under the
// auto-play switch the button uses the skill by itself (looked at once a
// second).  A princess skill costs no MP and needs no target.

#include <string>

#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

namespace game {

struct PrincessSkillTable;

enum class PrincessSkillSlotState : int {
    None = 0,
    Enable = 1,
    UseSkill = 2,
    CoolTime = 3,
};

class PrincessSkillSlot : public engine::Component {
public:
    static constexpr float kAutoIntervalSeconds = 1.0f;
    // The kind that restores MP (the battle screen plays its effect) and the
    // kind that changes the game speed (the chosen speed comes back after it).
    static constexpr int kMPRecoverySkillType = 4;
    static constexpr int kSpeedSkillType = 1;
    // The kind that is never used automatically.
    static constexpr int kManualOnlySkillType = 2;

    static PrincessSkillSlot* Build(engine::SceneObject& buttonObject);

    void Init(bool _isAlly, int _Group, PrincessSkillTable* _pPST);
    void ClickBtn();
    void Auto();
    void SetState(PrincessSkillSlotState _State);
    void SetImmediateEnable();
    void UpdateLeftTimeLabel(float _Seconds);
    // "{0:00}:{1:00}" of minutes within the hour and seconds, truncated.
    static std::string LeftTimeText(float _Seconds);
    void Update() override;

    // The gauge while the skill runs (use time left over use time) and while
    // it cools (cool time passed over cool time), within 0..1.  A time of 0 or
    // less in the row counts as already run out.
    float UseGauge() const;
    float CoolGauge() const;

    widgets::Button* m_Btn = nullptr;
    widgets::Sprite* m_SkillSprite = nullptr;
    widgets::Label* m_SkillNameLabel = nullptr;
    widgets::Sprite* m_LeftTimeGauge = nullptr;
    widgets::Label* m_SkillLeftTimeLabel = nullptr;
    PrincessSkillTable* m_pPST = nullptr;
    PrincessSkillSlotState m_CurState = PrincessSkillSlotState::None;
    float m_SkillUseTime = 0;
    float m_SkillCoolTimeLeftTime = 0;
    bool m_ActiveOnce = true;
    bool m_isAlly = true;
    int m_Group = 0;
    float fAutoInterval = kAutoIntervalSeconds;

    GC_MESSAGES(engine::Component, engine::Method("ClickBtn", &PrincessSkillSlot::ClickBtn))

private:
    void StepUseSkill(float dt);
    void StepCoolTime(float dt);
    void EnterEnable();
    void EnterUseSkill();
    void EnterCoolTime();
};

}  // namespace game
