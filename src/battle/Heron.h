#pragma once
// One battle unit: a hero of any player, a group's princess (class Prince) or a
// monster.  A pooled scene component (BattleManager::GetEmptySlot hands it out,
// Init prepares it); its per-frame step (LateUpdate, after the frame's ordinary
// updates and the animation events) is the unit's whole behaviour, dispatched
// over four states: None, Idle (walk back to the base position), Battle
// (attack cycle and walk to the front) and Die.
//
// The attack cycle moves only through the model's animation events: the model
// child carries an engine::Animator (clip lengths and event times from the
// clip-timing asset) and a HeronAniEventTrigger, which turns "AttackEvent"
// into AttackEvent (the hit moment: the attack leaves as a projectile) and
// "AttackEndEvent"/"DamageEndEvent" into AttackEndEvent.  An attack clip that
// ends without its end event also ends the attack, so no unit stays attacking
// for want of an event.
//
// Presentation state (HP bar, level label, facing, effect packs) is kept as
// plain values for a renderer to read; the skill banner is a panel with its
// label on a child object, animated by tweens.  The HP bar has its own
// object, which the pool hangs under the battle screen's HP-bar root and the
// unit moves over itself each frame (seen by the battle camera, placed by the
// UI camera).  The model's EyeClose opens the eyes at set-up and closes them
// at death.  The ground probe sets the unit's height on the battle map's ground.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "battle/AttackData.h"
#include "battle/BattleEnums.h"
#include "battle/EffectPack.h"
#include "data/ArmyType.h"
#include "data/CharStateValue.h"
#include "data/Color32.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObjectPose.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine
namespace widgets {
class Label;
class Panel;
}  // namespace widgets

namespace game {

class CharInvenData;
class EyeClose;
class HeronAniEventTrigger;
class IngameSkillSlot;
class OtherStateManager;
struct CharTable;
struct SkillTable;

class Heron : public engine::Component {
public:
    static constexpr int kDamageLanes = 20;
    static constexpr const char* kFallbackModel = "Ch38_Rox";
    static constexpr const char* kGroundLayer = "BattleGround";
    static constexpr const char* kHPBarLayer = "Vesk";
    static constexpr const char* kEyeOpenMaterial = "EyeOpen";
    static constexpr const char* kEyeCloseMaterial = "EyeClose";
    // The ground probe: cast from this high above the unit, this far down.
    static constexpr float kGroundProbeLift = 0.5f;
    static constexpr float kGroundProbeReach = 1.0f;
    // The HP bar hangs over this point above the unit.
    static constexpr float kHPBarAnchorHeight = 0.8f;

    static constexpr const char* kPrefabName = "Heron";

    // Builds the unit on an object (its model child with animator and event
    // receiver, effect packs, banner, HP bar): the prefab builder of the unit
    // template, so every clone of the template (BattleManager::m_HeronPrefab)
    // comes with its own wiring.
    static void BuildTemplate(engine::SceneObject& _Object);

    bool m_isUse = false;
    bool m_isAlly = false;
    int m_iGroup = 0;
    CharInvenData* m_pCharInvenData = nullptr;  // not owned
    ArmyType m_ArmyType = ArmyType::Knight;
    Heron* m_LastTarget = nullptr;
    // The hero row's attack and skill slots (the row's array itself, never written).
    const std::array<int, 4>* m_SkillIndexes = nullptr;
    bool m_isDie = true;
    float m_DiePastTime = 0;
    engine::Vector3 m_BasePos;
    HeronState m_CurState = HeronState::None;
    bool m_StateChangeActiveOnce = false;
    CharStateValue m_CharStateValue;
    int m_iCurCriticalDevenseCnt = 0;
    OtherStateManager* m_OtherStateManager = nullptr;  // the template's status list
    engine::SceneObject* m_CharSpriteRoot = nullptr;   // the model
    engine::Animator* m_Animator = nullptr;
    EyeClose* m_EyeClose = nullptr;
    HeronAniEventTrigger* m_HeronAniEventTrigger = nullptr;
    EffectPack m_HitEffectPack;
    EffectPack m_PrincessEffectPack;
    bool m_isAttcking = false;
    float m_StunTime = 1.0f;
    std::optional<AttackData> m_pCurDamageData;
    std::array<float, kDamageLanes> m_fDamageSpaceCoolTime{};
    bool m_isUseSkillBtn = false;
    bool m_UseSkillOn = false;
    float m_fAttackInterval = 1.0f;

    // HP bar (presentation).
    engine::SceneObject* m_HPBarRoot = nullptr;
    engine::SceneObject* m_HPBarObject = nullptr;  // the bar inside the root, posed by UpdateHPBarHeight
    engine::SceneObjectPose m_HPBarParentPose;      // of the panel the root is placed under every frame
    float m_HPBarValue = 1;
    float m_HpBarWhiteLerpValue = 1;
    float m_HPBarWhiteLerpAccel = 0;
    float m_HPBarHeight = 0;
    float m_HPBarScale = 1;
    std::string m_HPBarForeground;
    std::string m_ArmyTypeIcon;
    bool m_LevelLabelActive = false;
    std::string m_LevelLabel;
    Color32 m_LevelLabelColor{255, 255, 255, 255};
    // The HP text of the bar, "{0:N0}" of the current HP, where a conquest war
    // shows a co-attacker's reported HP.
    std::string m_CurHPLabel;
    // Skill banner above the unit: its panel (alpha, and the height scale it
    // grows by) and its text with the skill row's gradient.
    widgets::Panel* m_SkillTextPanel = nullptr;
    widgets::Label* m_SkillTextLabel = nullptr;

    bool m_CancelSkill = false;
    IngameSkillSlot* m_IngameSkillSlots = nullptr;  // the skill card bound by the battle screen
    float m_BaseZ = 0;
    bool m_Moving = false;
    engine::Vector3 m_vLastPos;
    float m_MonstarSkillCoolTime = 3.0f;
    engine::Vector3 vLastGetHeightPos;
    float m_CheckTimming = 0.2f;
    bool m_isIntroBossSkillTipOnce = true;
    int m_iCurSkillArrayIndex = -1;
    float m_Scale = 1;
    engine::Vector3 m_RightDir{1, 0, 0};

    // ---- Set-up and states ----
    void Init(CharInvenData* _pCharInvenData, bool _isAlly, int _Group, int _ArrayIndex, bool _isEndLine);
    void Enable();
    // Releases the unit to the pool: dead for every search, its object inactive.
    void Disable();
    void SetState(HeronState _State);
    HeronState GetState() const { return m_CurState; }
    bool isDie() const { return m_isDie; }
    void UpdateHPBarHeight();
    // Where the HP bar shows, in the space of the panel its root is placed
    // under: the root's local position (the unit's point on the battle
    // screen) raised by the bar's height.  Damage numbers start beside it.
    engine::Vector3 HPBarPosition() const;
    void SetAnimation(std::string_view _ClipName, bool _isAttack);
    int GetEmptyDamageSpaceIndex();
    void UpdateEmptyDamageSpaceCoolTime(float _DeltaTime);
    void HitMoveEndEvent() {}

    // ---- Movement and attack cycle ----
    void MoveToBasePos(float _DeltaTime);
    void MoveAbleMove(float _DeltaTime);
    int GetSkillArrayIndex();
    AttackData CreateAttackData(Heron* _Target, const SkillTable& _SKT, int _SkillArrayIndex);
    void AttackEvent();
    void AttackEndEvent();

    // ---- Damage, healing and death ----
    void AddDamage(const AttackData& _Data, Heron& _NumberTarget, int _HitIndex);
    void AddHP(double _Amount, int _AttackerGroup);

    // ---- Skills ----
    // The banner: shown at once at zero height, grown to full height in 0.1 s,
    // faded out from 1 s after the call over 0.25 s and then switched off.
    void ShowSkillText(const SkillTable& _SKT);
    // Stops the banner's tweens and switches it off.
    void HideSkillText();

    // ---- Queries ----
    const CharTable* Row() const;
    bool isMonster() const;
    // A monster whose fourth slot holds a skill (the boss rule of effects and projectiles).
    bool isSkillMonster() const;
    engine::Vector3 LocalPosition() const;
    void SetLocalPosition(const engine::Vector3& _Pos);
    // The sum of the effect values of the unit's runes of one effect; with
    // truncate, each value is cut to an integer first.
    float RuneSum(int _Effect, bool _Truncate) const;

    void LateUpdate() override;

private:
    void InitCharSprite();
    void SetBasePos();
    void SetBasePos_Raid(int _ArrayIndex);
    void SetHPLabel();
    void StepBattle(float _DeltaTime);
    void StepDie(float _DeltaTime);
    void StepPresentation(float _DeltaTime);
    // Both take and give the unit's world position, so that a frame works it out once.
    engine::Vector3 ProbeGround();
    void FollowWithHPBar(const engine::Vector3& _UnitPosition);
    void ShowHPBar(bool _Show);
    void EndAttackWithoutEvent();
    void StartAttack();
    void ShowNotice(std::string_view _Text) const;
};

}  // namespace game
