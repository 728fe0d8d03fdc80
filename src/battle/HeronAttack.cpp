// Battle unit: walking, the attack timer, the attack choice, the attack record
// and the hit moment at which the attack leaves as a projectile.

#include <algorithm>
#include <cmath>

#include "battle/ArrowManager.h"
#include "battle/BattleMPManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleMapManager.h"
#include "battle/BattleScreenLink.h"
#include "battle/BattleStageRules.h"
#include "battle/Heron.h"
#include "battle/RuneBuffArrayType.h"
#include "core/Main.h"
#include "data/CharInvenData.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/LangTexts.h"
#include "data/StageRows.h"
#include "data/UserData.h"
#include "engine/SceneObject.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/Tweens.h"

namespace game {

namespace {

constexpr float kIdleArriveDistance = 0.3f;
// Two limits keep a unit from flickering between run and idle: at 0.4 from the front a walking
// unit goes on, while a standing one stays put until the gap passes 0.6.
constexpr float kWalkingThreshold = 0.2f;
constexpr float kStandingThreshold = 0.6f;
constexpr float kLowestX = -450;
constexpr float kHighestX = 50;
// The slowest attack-speed factor a unit runs at: slow runes worth 100 or
// more would otherwise stop the boss for good (an infinite attack timer).
constexpr float kSlowestAttackSpeed = 0.05f;
// The skill banner: grows to full height, shows until the fade starts (counted
// from the banner's start), fades out.
constexpr float kSkillTextGrowSeconds = 0.1f;
constexpr float kSkillTextShowSeconds = 1.0f;
constexpr float kSkillTextFadeSeconds = 0.25f;

constexpr std::array<const char*, 4> kAttackClips = {"attack1", "attack2", "attack3", "skill"};

BattleManager* Battle() { return Main::m_BattleManager; }

}  // namespace

void Heron::MoveToBasePos(float _DeltaTime) {
    if (BattleStageRules::isRaidType()) return;
    const float front = Battle() ? Battle()->m_fCurAllyFrontLine : 0;
    const float target = m_BasePos.x + front;
    engine::Vector3 pos = LocalPosition();
    if (std::fabs(pos.x - target) > kIdleArriveDistance) {
        SetAnimation("run", false);
        const float step = m_CharStateValue.m_CurMoveSpeed * _DeltaTime;
        // Clamping to the target prevents an overshoot: from 0 towards 0.5 with a step of 2 the
        // unit lands on 0.5.
        pos.x = pos.x < target ? std::min(target, pos.x + step) : std::max(target, pos.x - step);
        SetLocalPosition(pos);
    } else {
        SetAnimation("idle", false);
    }
}

void Heron::MoveAbleMove(float _DeltaTime) {
    if (BattleStageRules::isRaidType() || Battle() == nullptr) return;
    engine::Vector3 pos = LocalPosition();
    const float front = Battle()->GetFrontLineX(*this);
    const float threshold = m_Moving ? kWalkingThreshold : kStandingThreshold;
    float direction = 0;
    if (std::fabs(pos.x - front) > threshold) {
        m_RightDir = m_isAlly ? engine::Vector3{1, 0, 0} : engine::Vector3{-1, 0, 0};
        m_Moving = true;
        SetAnimation("run", false);
        direction = front > pos.x ? 1.0f : -1.0f;
    } else {
        m_Moving = false;
        SetAnimation("idle", false);
    }
    // Facing, m_Moving and the clip are already updated at this point, so outside the Battle state
    // a unit animates in place.
    if (m_CurState != HeronState::Battle) return;
    pos.x += direction * _DeltaTime * m_CharStateValue.m_CurMoveSpeed;
    pos.x = std::max(kLowestX, pos.x);
    if (BattleStageRules::Type() != StageType::InfinityDungeon) pos.x = std::min(kHighestX, pos.x);
    SetLocalPosition(pos);
}

// The timer also runs down during an attack, so an attack that outlasts it is followed by the next
// as soon as it ends. A pending m_UseSkillOn starts an attack at once, even in the middle of
// another.
void Heron::StepBattle(float _DeltaTime) {
    m_fAttackInterval -= _DeltaTime;
    if ((!m_isAttcking && m_fAttackInterval < 0) || m_UseSkillOn) StartAttack();
    if (!m_isAttcking) MoveAbleMove(_DeltaTime);
}

// Picks a slot, its skill and a target, then starts the clip and prepares the record that
// AttackEvent later fires. The timer is reset before the target checks, so a unit that finds no
// target tries again after another interval, not on the next frame.
void Heron::StartAttack() {
    BattleManager* battle = Battle();
    GameTableManager* tables = Main::m_GameTableManager;
    if (battle == nullptr || tables == nullptr) return;
    engine::Random& random = battle->GameRandom();

    const float speed = std::max(kSlowestAttackSpeed, battle->GetArtifactAttackSpeedBuff(*this));
    const float base = m_CharStateValue.m_CurAttackInterval / speed;
    // Spreads the attacks by up to half the interval either way: a base of 2 gives a wait between
    // 1 and 3.
    m_fAttackInterval = base + random.Range(-base / 2, base / 2);
    if (!std::isfinite(m_fAttackInterval)) m_fAttackInterval = 1.0f;

    const int slot = GetSkillArrayIndex();
    m_iCurSkillArrayIndex = slot;
    const CharTable* row = Row();
    if (row == nullptr || m_SkillIndexes == nullptr) return;
    int skillIndex = (*m_SkillIndexes)[slot];
    // A non-monster unit with inventory data uses the skill chosen there for slot 3; an index
    // outside the row's array keeps the slot's own skill.
    if (slot == 3 && row->m_isMonster == 0 && m_pCharInvenData) {
        const int chosen = m_pCharInvenData->m_SkillIndexi;
        if (chosen >= 0 && chosen < static_cast<int>(row->m_SkillArray.size())) skillIndex = row->m_SkillArray[chosen];
    }
    const SkillTable* skill = tables->Find_SKT_Table(skillIndex);
    if (m_isAlly && m_ArmyType == ArmyType::Healer && slot < 3 && battle->GetAliveCnt(true) == 1)
        skill = tables->Find_SKT_Table(0);
    if (skill == nullptr) return;

    const auto searchType = static_cast<SearchTargetType>(skill->m_SearchTargetType);
    // t1 goes into the record; t2, which falls back to a Near search when t1 is missing, serves
    // for the facing and for the check below.
    Heron* t1 = battle->SerchTarget(searchType, *this, slot == 3);
    Heron* t2 = t1;
    if (t1 != nullptr) m_LastTarget = t1;
    else t2 = battle->SerchTarget(SearchTargetType::Near, *this, false);
    if (t2 != nullptr) {
        engine::Vector3 toward = t2->LocalPosition() - LocalPosition();
        toward.y = 0;
        if (toward.Magnitude() > 0) m_RightDir = toward.Normalized();
    }
    // A skill with search type None needs no target, yet in slots 0 to 2 it still needs a t2 to
    // face; slot 3 can start without one.
    const bool targetOk = skill->m_SearchTargetType == static_cast<int>(SearchTargetType::None) || t1 != nullptr;
    if (!targetOk || (slot < 3 && t2 == nullptr)) return;

    SetAnimation(kAttackClips[slot], true);
    if (slot == 3) ShowSkillText(*skill);
    m_pCurDamageData = CreateAttackData(t1, *skill, slot);
    if (slot == 3) m_pCurDamageData->m_isSkill = true;

    if (m_CharStateValue.m_isEndLineBoss && BattleStageRules::StageRow().m_Floor == CharStateValue::kTutorialFloor &&
        m_isIntroBossSkillTipOnce) {
        m_isIntroBossSkillTipOnce = false;
        BattleScreenLink::ShowIntroTip(1);
        if (Main::m_BattleMPManager) Main::m_BattleMPManager->AddMP(true, 0, 100);
    }
    m_isAttcking = true;
}

// Needs a battle, which StartAttack has checked. The skill slot comes up on a roll of at most 30
// when m_isUseSkillBtn is off and the cool time is below zero; otherwise a second roll gives slot
// 2 for 1 to 10, slot 1 for 11 to 40 and slot 0 for the rest.
int Heron::GetSkillArrayIndex() {
    engine::Random& random = Battle()->GameRandom();
    int slot = 0;
    const int r = random.Range(0, 100);
    if (r <= 30 && !m_isUseSkillBtn && m_MonstarSkillCoolTime < 0) {
        m_MonstarSkillCoolTime = m_CharStateValue.m_fBossSkillCoolTime;
        slot = 3;
    } else {
        const int r2 = random.Range(0, 100);
        if (r2 >= 1 && r2 <= 10) slot = 2;
        else if (r2 >= 11 && r2 <= 40) slot = 1;
        if (m_SkillIndexes && (*m_SkillIndexes)[slot] == -1) slot = 0;
    }
    // A requested skill overrides the rolls and is used up here, so StepBattle does not start it
    // again on the next frame.
    if (m_UseSkillOn) {
        m_UseSkillOn = false;
        slot = 3;
    }
    // -1 marks an empty slot, and slot 0 stands in for it.
    if (m_SkillIndexes && (*m_SkillIndexes)[slot] == -1) slot = 0;
    return slot;
}

// Works out the strength of one hit on one target. With attack 100, no runes, a multiple of 50, 2
// targets and 5 hits, a skill gives 100 * 0.1 * 50 / 2 / 5 = 50. A monster's skill takes a fixed 3
// as its multiple and is not divided by the targets: 100 * 0.1 * 3 / 5 = 6.
AttackData Heron::CreateAttackData(Heron* _Target, const SkillTable& _SKT, int _SkillArrayIndex) {
    AttackData data;
    const float atk = m_CharStateValue.m_CurNormalAttackStr;
    const float hits = static_cast<float>(_SKT.m_AttackCnt);
    const float n = _SKT.m_isMultiTarget > 0 ? static_cast<float>(_SKT.m_isMultiTarget) : 1.0f;
    const float m16 = RuneSum(static_cast<int>(RuneBuffArrayType::SkillAttackMultiple), false);
    const float h17 = RuneSum(static_cast<int>(RuneBuffArrayType::SkillAttackCountUp), true);
    // A row without hits would divide by zero: it counts as one hit.
    const float hitDivisor = hits + h17 > 0 ? hits + h17 : 1.0f;
    const bool monster = isMonster();
    if (_SkillArrayIndex == 3) {
        data.m_AttackType = AttackType::Skill;
        data.m_fAttackStr = monster ? atk * 0.1f * 3 / hitDivisor
                                    : atk * 0.1f * (_SKT.m_AttackMultiple + m16) / n / hitDivisor;
    } else {
        data.m_AttackType = AttackType::Normal;
        // Normal attacks use 30% of the attack value, but a monster that has a skill in slot 3
        // hits with all of it.
        float value = 0.3f * atk;
        if (monster && m_SkillIndexes && (*m_SkillIndexes)[3] != -1) value = atk;
        data.m_fAttackStr = value / (hits > 0 ? hits : 1.0f) / n;
    }

    const int r = Battle() ? Battle()->GameRandom().Range(0, 100) : 100;
    float c = m_CharStateValue.m_CurCriticalPercent;
    float k = 0;
    // Above 100 one critical is certain and the remainder is rolled for a second: 130 gives k = 2,
    // or 4 when r is also below 30.
    if (c > 100) {
        data.m_isCritical += 1;
        k = 2;
        c -= 100;
    }
    if (static_cast<float>(r) < c) {
        data.m_isCritical += 1;
        k += 2;
    }
    if (data.m_isCritical >= 1) {
        // The rune adds to the factor: a sum of 50 turns 2 into 2.5.
        k += RuneSum(static_cast<int>(RuneBuffArrayType::CriticalDamageUp), false) / 100;
        data.m_fAttackStr *= k;
    }
    if (Battle()) data.m_fAttackStr *= Battle()->GetArtifactAttackDamageMultiple(*this);
    data.m_pSKT = &_SKT;
    data.m_MasterHeron = this;
    data.m_TargetHeron = _Target;
    return data;
}

// A cancelled skill swallows one event: AddDamage sets m_CancelSkill when a boss is interrupted
// before its hit moment.
void Heron::AttackEvent() {
    if (m_CancelSkill) {
        m_CancelSkill = false;
        return;
    }
    if (m_pCurDamageData) {
        if (Main::m_ArrowManager) Main::m_ArrowManager->CreateArrow(*m_pCurDamageData);
        if (BattleStageRules::isOptionOn(OptionTypeIndex::BattleEffect) && m_pCurDamageData->m_pSKT)
            m_HitEffectPack.PlayEffect(m_pCurDamageData->m_pSKT->m_FireEffectName);
        if (m_pCurDamageData->m_isSkill && m_CharStateValue.m_isEndLineBoss && Main::m_BattleMapManager)
            Main::m_BattleMapManager->ShockCamera(0.2f);
        // Dropping the record lets a repeated event fire nothing; with the slot back at -1 a
        // boss's skill can no longer be cancelled.
        m_pCurDamageData.reset();
    }
    m_iCurSkillArrayIndex = -1;
}

// Frees the unit to walk again and, once the timer is below zero, to attack.
void Heron::AttackEndEvent() { m_isAttcking = false; }

void Heron::ShowSkillText(const SkillTable& _SKT) {
    // A top colour with zero alpha means the skill shows no banner.
    if (_SKT.m_SkillTextGradientTopColor.a == 0) return;
    if (m_SkillTextPanel == nullptr || m_SkillTextLabel == nullptr) return;
    const int language = Main::m_UserData ? Main::m_UserData->m_SelectedLanguageIndex : 0;
    if (isMonster()) m_SkillTextLabel->SetText("WARNING!!");
    else m_SkillTextLabel->SetText(InLanguage(_SKT.m_SkillName, language));
    m_SkillTextLabel->SetApplyGradient(true);
    m_SkillTextLabel->SetGradientTop(ToColor(_SKT.m_SkillTextGradientTopColor));
    m_SkillTextLabel->SetGradientBottom(ToColor(_SKT.m_SkillTextGradientBottomColor));

    // A banner still showing from the last skill starts over.
    engine::SceneObject& banner = m_SkillTextPanel->gameObject();
    // Without this the old fade would go on and hide the new banner when it completes.
    widgets::Tweens::StopAll(banner);
    banner.transform().localScale = engine::Vector3{1, 0, 1};
    banner.SetActive(true);
    m_SkillTextPanel->SetAlpha(1);
    widgets::Tweens::ScaleTo(banner, engine::Vector3{1, 1, 1}, kSkillTextGrowSeconds).SetEase(widgets::Ease::InQuart);
    widgets::Panel* panel = m_SkillTextPanel;
    widgets::Tweens::Value(banner, 1, 0, kSkillTextFadeSeconds)
        .SetDelay(kSkillTextShowSeconds)
        .SetEase(widgets::Ease::InSine)
        .OnUpdate([panel](float alpha) { panel->SetAlpha(alpha); })
        .OnComplete([panel] { panel->gameObject().SetActive(false); });
}

void Heron::HideSkillText() {
    if (m_SkillTextPanel == nullptr) return;
    widgets::Tweens::StopAll(m_SkillTextPanel->gameObject());
    m_SkillTextPanel->gameObject().SetActive(false);
}

}  // namespace game
