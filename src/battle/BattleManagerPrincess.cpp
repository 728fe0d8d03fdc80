// Princess skills of BattleManager: starting and ending a skill changes the
// buff state of the princess's group and shows or hides its effect on the
// group's units; the instant-attack command of the skill button.

#include "battle/BattleManager.h"
#include "battle/Heron.h"
#include "data/HeroRows.h"

namespace game {

namespace {

// Indexes into both m_fMultiple and m_fDefaultMultiple. The attack-speed set is what
// GetArtifactAttackSpeedBuff reads back, so a skill takes effect at the next speed query.
constexpr std::array<int, 5> kAttackSpeedEntries = {32, 2, 3, 4, 5};
constexpr std::array<int, 5> kCriticalEntries = {33, 10, 11, 12, 13};

// Adds to the present value, so starting twice stacks: an entry of 20 with a skill of 30 becomes
// 50, then 80.
void AddToEntries(ArtifactState& state, const std::array<int, 5>& entries, float value) {
    for (int entry : entries) state.m_fMultiple[entry] += value;
}

// Copies the defaults back instead of subtracting, so one call removes every stacked start, along
// with other changes made to these entries since.
void RestoreEntries(ArtifactState& state, const std::array<int, 5>& entries) {
    for (int entry : entries) state.m_fMultiple[entry] = state.m_fDefaultMultiple[entry];
}

}  // namespace

// The princess's own effect plays before the state is looked up, so it appears even for a group
// without a slot or a skill type that changes nothing.
void BattleManager::OnPrincessSkill(bool _isAlly, int _Group, const PrincessSkillTable& _Skill) {
    SetPrincessAni("", _isAlly, _Group);
    ArtifactState* state = GetArtifactState(_isAlly, _Group);
    if (state == nullptr) return;
    switch (_Skill.m_SkillType) {
        case 1:
            AddToEntries(*state, kAttackSpeedEntries, _Skill.m_SkillValue);
            ShowPrincessSkillEffects(_isAlly, _Group, true, "heist");
            break;
        case 2:
            state->m_isGod = true;
            ShowPrincessSkillEffects(_isAlly, _Group, true, "guard");
            break;
        case 3:
            // Assigned, not added, so a second start replaces the first and doesn't stack.
            state->m_DamageMultiple = _Skill.m_SkillValue;
            ShowPrincessSkillEffects(_isAlly, _Group, true, "2xattack");
            break;
        case 5:
            AddToEntries(*state, kCriticalEntries, _Skill.m_SkillValue);
            ShowPrincessSkillEffects(_isAlly, _Group, true, "heist");
            break;
        default:
            break;
    }
}

// Needs the same skill row that was started, because its type picks what is undone. The skill's
// value isn't read.
void BattleManager::OffPrincessSkill(bool _isAlly, int _Group, const PrincessSkillTable& _Skill) {
    ArtifactState* state = GetArtifactState(_isAlly, _Group);
    if (state == nullptr) return;
    switch (_Skill.m_SkillType) {
        case 1:
            RestoreEntries(*state, kAttackSpeedEntries);
            ShowPrincessSkillEffects(_isAlly, _Group, false, "heist");
            break;
        case 2:
            state->m_isGod = false;
            ShowPrincessSkillEffects(_isAlly, _Group, false, "guard");
            break;
        case 3:
            state->m_DamageMultiple = 1;
            ShowPrincessSkillEffects(_isAlly, _Group, false, "2xattack");
            break;
        case 5:
            RestoreEntries(*state, kCriticalEntries);
            ShowPrincessSkillEffects(_isAlly, _Group, false, "heist");
            break;
        default:
            break;
    }
}

// Goes through slots 0 to 7 directly instead of by side and group. It resets state only and makes
// no call to hide effects on units.
void BattleManager::OffAllPrincessSkill() {
    for (int slot = 0; slot < 8; ++slot) {
        ArtifactState& state = m_CharBuffState[slot];
        state.m_DamageMultiple = 1;
        RestoreEntries(state, kAttackSpeedEntries);
        state.BuffReset();
    }
}

// Hiding with an empty name stops all of a unit's princess effects, while hiding with a name stops
// just that one. Dead units are passed over, and the result is false in every case.
bool BattleManager::ShowPrincessSkillEffects(bool _isAlly, int _Group, bool _Show, const std::string& _EffectName) {
    for (Heron* unit : m_UnitList) {
        if (unit->m_isDie || unit->m_isAlly != _isAlly || unit->m_iGroup != _Group) continue;
        if (!_Show && _EffectName.empty()) unit->m_PrincessEffectPack.StopEffects();
        else if (_Show) unit->m_PrincessEffectPack.PlayEffect(_EffectName);
        else unit->m_PrincessEffectPack.StopEffect(_EffectName);
    }
    return false;
}

// The name is ignored: the living Prince units of the group play one fixed effect.
void BattleManager::SetPrincessAni(const std::string& /*_Name*/, bool _isAlly, int _Group) {
    for (Heron* unit : m_UnitList)
        if (!unit->m_isDie && unit->m_isAlly == _isAlly && unit->m_iGroup == _Group &&
            unit->m_ArmyType == ArmyType::Prince)
            unit->m_HitEffectPack.PlayEffect("3D_Recovery_04");
}

// Clears the wait before the next attack for the whole side, whatever the group. Units in the
// middle of an attack keep their interval.
void BattleManager::SetInstantAttack(bool _isAlly) {
    for (Heron* unit : m_UnitList)
        if (!unit->m_isDie && unit->m_isAlly == _isAlly && !unit->m_isAttcking) unit->m_fAttackInterval = 0;
}

}  // namespace game
