// Battle unit: hits, healing and death.  A hit from the other side is damage,
// changed only by the victim's runes and god mode; a hit from the own side is
// healing within the attacker's group.

#include <algorithm>
#include <cmath>

#include "activities/AchievementListWindow.h"
#include "battle/BattleMPManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleMapManager.h"
#include "battle/BattleStageRules.h"
#include "battle/DamageNumManager.h"
#include "battle/Heron.h"
#include "battle/NumberText.h"
#include "battle/RuneBuffArrayType.h"
#include "core/Main.h"
#include "data/HeroRows.h"
#include "text/Format.h"
#include "ui/RewardTextManager.h"

namespace game {

namespace {

// The notices say that a boss skill was cancelled, that a rune halved critical damage ({0} is how
// many times are left), that a rune ignored the damage, and that a rune revived the unit with 10%
// HP.
constexpr char kBossSkillCancelNotice[] = "보스 스킬을 캔슬 시켰습니다.";
constexpr char kCriticalDefenceNotice[] = "룬에 의해서 크리티컬 데미지 반으로 줄였습니다. ({0} 회 남음)";
constexpr char kIgnoreNotice[] = "룬에 의해서 데미지가 무시 됩니다.";
constexpr char kRevivalNotice[] = "룬에 의해서 HP 10%로 부활합니다.";

int TruncateToInt(double value) { return NumberText::TruncateToInt(value); }

void Achieve(int kind) {
    if (Main::m_AchievementListWindow) Main::m_AchievementListWindow->AddAchievementCnt(kind, 1);
}

bool isPlayerGroup(const Heron& unit) { return unit.m_isAlly && unit.m_iGroup == 0; }

}  // namespace

// The notice text is made only when there is a notice board to show it.
void Heron::ShowNotice(std::string_view _Text) const {
    if (Main::m_RewardTextManager) Main::m_RewardTextManager->AddRewardText(_Text);
}

// Both damage and healing reach the health through AddHP, which also handles death. A hit without
// an attacker or on a dead unit is dropped before it has any effect.
void Heron::AddDamage(const AttackData& _Data, Heron& _NumberTarget, int _HitIndex) {
    Heron* attacker = _Data.m_MasterHeron;
    if (attacker == nullptr) return;
    // In a union battle only units of group 0 gain or lose health here; hits on other groups still
    // show effects and numbers.
    const bool counting = BattleStageRules::Type() != StageType::UnionBattle || m_iGroup == 0;
    if (m_isDie) return;
    const float strength = _Data.m_fAttackStr;
    const SkillTable* skill = _Data.m_pSKT;
    const bool healsAllies = skill && skill->m_SearchTargetType == static_cast<int>(SearchTargetType::WeekAlly);
    if (_Data.m_isSkill && attacker->m_isAlly && !healsAllies && Main::m_BattleMapManager)
        Main::m_BattleMapManager->ShockCamera(0.05f);

    if (attacker->m_isAlly == m_isAlly) {
        if (attacker->m_iGroup == m_iGroup && counting) AddHP(strength, attacker->m_iGroup);
    } else {
        // A skill from group 0 breaks off a monster's attack. A boss is affected only while its
        // slot is 3, from StartAttack until its hit moment, and m_CancelSkill then makes its next
        // AttackEvent fire nothing.
        if (_Data.m_AttackType == AttackType::Skill && attacker->m_iGroup == 0 && isMonster() && counting) {
            const bool boss = BattleStageRules::Type() == StageType::InfinityDungeon ? isSkillMonster()
                                                                                       : m_CharStateValue.m_isEndLineBoss;
            if (!boss) {
                m_isAttcking = false;
            } else if (m_iCurSkillArrayIndex == 3) {
                m_isAttcking = false;
                m_iCurSkillArrayIndex = -1;
                HideSkillText();
                m_HitEffectPack.PlayEffect("bossSkillCancel");
                m_CancelSkill = true;
                ShowNotice(kBossSkillCancelNotice);
            }
        }

        // The statistics count no more than the health left, before runes: 500 against 120 HP
        // counts as 120.
        const double counted = std::min(static_cast<double>(strength), m_CharStateValue.m_CurHP);
        std::int32_t& statistic = _Data.m_isSkill ? attacker->m_CharStateValue.m_OneStageSkillAttackDamage
                                                  : attacker->m_CharStateValue.m_OneStageNorAttackDamage;
        // Adding as double and truncating within the int range keeps the counter from overflowing.
        statistic = TruncateToInt(static_cast<double>(statistic) + TruncateToInt(counted));

        const float r12 = RuneSum(static_cast<int>(RuneBuffArrayType::CriticalDefence), true);
        const float r18 = RuneSum(static_cast<int>(RuneBuffArrayType::ReduceDamage), true);
        // Only the hit with index 0 can be ignored through the rune.
        const float r19 = _HitIndex == 0 ? RuneSum(static_cast<int>(RuneBuffArrayType::IgnoreDamage), true) : 0.0f;

        const float drain = attacker->RuneSum(static_cast<int>(RuneBuffArrayType::GetEnemeyMP), false);
        if (drain != 0 && Main::m_BattleMPManager) {
            // What the attacker's group gains in MP is taken from the victim's.
            Main::m_BattleMPManager->AddMP(attacker->m_isAlly, attacker->m_iGroup, drain);
            Main::m_BattleMPManager->AddMP(m_isAlly, m_iGroup, -drain);
        }

        // A rune sum of 20 turns 200 into 160.
        float damage = strength - strength * r18 / 100;
        // The rune's sum is the number of criticals this unit can halve: with 3, the first three
        // are halved, and 75 becomes 37. The count goes up before the notice, so the first one
        // shows 2 left.
        if (_Data.m_isCritical >= 1 && static_cast<float>(m_iCurCriticalDevenseCnt) < r12) {
            ++m_iCurCriticalDevenseCnt;
            if (damage > 0) damage = std::trunc(damage * 0.5f);
            if (isPlayerGroup(*this) && Main::m_RewardTextManager)
                ShowNotice(text::Format(kCriticalDefenceNotice, TruncateToInt(r12) - m_iCurCriticalDevenseCnt));
        }
        engine::Random& random = Main::m_BattleManager->GameRandom();
        if (static_cast<float>(random.Range(0, 100)) < r19) {
            damage = 0;
            if (isPlayerGroup(*this)) {
                m_HitEffectPack.PlayEffect("2D_Guard_02");
                ShowNotice(kIgnoreNotice);
            }
        }
        if (Main::m_BattleManager->GetArtifactGodMode(*this)) {
            damage = 0;
            if (isPlayerGroup(*this)) m_HitEffectPack.PlayEffect("2D_Guard_02");
        }
        if (counting) {
            // Read before AddHP changes it, since the fall record takes the health from before the
            // hit.
            const double hpBefore = m_CharStateValue.m_CurHP;
            AddHP(-static_cast<double>(damage), attacker->m_iGroup);
            Main::m_BattleManager->m_EnemyFallRecord.Hit(*this, *attacker, hpBefore, damage);
        }
    }

    if (skill && BattleStageRules::isOptionOn(OptionTypeIndex::BattleEffect)) m_HitEffectPack.PlayEffect(skill->m_HitEffectName);
    const bool showNumber = BattleStageRules::isOptionOn(OptionTypeIndex::ShowNormalDamage) ||
                            (BattleStageRules::isOptionOn(OptionTypeIndex::ShowCriDamage) && _Data.m_isCritical >= 1);
    if (showNumber && Main::m_DamageNumManager) Main::m_DamageNumManager->CreateDamageNum(_Data, _NumberTarget);
}

// A negative amount is damage and a positive one healing, which is capped at m_BuffDefaultHP.
void Heron::AddHP(double _Amount, int _AttackerGroup) {
    // On azit stages health changes only when attacker and victim are both in group 0.
    if (BattleStageRules::isAzitType_includeTest() && (_AttackerGroup != 0 || m_iGroup != 0)) _Amount = 0;
    CharStateValue& stats = m_CharStateValue;
    stats.m_CurHP = std::min(stats.m_CurHP + _Amount, stats.m_BuffDefaultHP);
    // The amount is passed on negative and not cut to the health that was left: 500 against 120 HP
    // hands over -500.
    if (_Amount < 0 && !m_isAlly && isMonster() && Main::m_BattleManager)
        Main::m_BattleManager->AddRaidTotalAttackValue(TruncateToInt(_Amount));

    if (stats.m_CurHP <= 0 && Main::m_BattleManager) {
        const float revival = RuneSum(static_cast<int>(RuneBuffArrayType::RevivalPercent), true);
        // Rolled each time the health runs out; success leaves a tenth, so a maximum of 2000 gives
        // 200 and the death below is skipped.
        if (static_cast<float>(Main::m_BattleManager->GameRandom().Range(0, 100)) < revival) {
            stats.m_CurHP = stats.m_BuffDefaultHP * 0.1;
            if (isPlayerGroup(*this)) ShowNotice(kRevivalNotice);
        }
    }
    if (stats.m_CurHP <= 0) {
        stats.m_CurHP = 0;
        m_isDie = true;
        SetState(HeronState::Die);
        if (isPlayerGroup(*this)) Achieve(9);
        if (isMonster()) Achieve(m_CharStateValue.m_isEndLineBoss ? 4 : 3);
        if (!m_isAlly && isMonster()) {
            m_HitEffectPack.PlayEffect("Coin");
            if (Main::m_BattleManager) Main::m_BattleManager->KillMonster(*this);
        }
    }
    // A unit without maximum health shows an empty bar instead of dividing by zero.
    m_HPBarValue = stats.m_BuffDefaultHP > 0 ? static_cast<float>(stats.m_CurHP / stats.m_BuffDefaultHP) : 0.0f;
}

}  // namespace game
