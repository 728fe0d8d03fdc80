/*
 * Flies a projectile from attacker to landing point and turns its arrival, or its passage, into
 * hits. SetArrow resets the pooled object, picks the landing point and takes the first step
 * itself; after that Step drives it through moving and arriving until it is disabled and free for
 * reuse. Piercing rows hit while moving, the others in volleys after arrival, and both paths may
 * heal the attacker. The attack data, with its skill row, is shared by all these steps and must
 * have a row before SetArrow is called.
 */
#include "battle/Arrow.h"

#include <algorithm>
#include <cmath>

#include "battle/ArrowManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleMapManager.h"
#include "battle/BattleStageRules.h"
#include "battle/Heron.h"
#include "battle/RuneBuffArrayType.h"
#include "core/Main.h"
#include "data/CharInvenData.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "engine/AudioSource.h"
#include "engine/SceneObject.h"

namespace game {

namespace {

constexpr float kArriveDistance = 0.1f;
constexpr float kSpeedGainPerSecond = 0.23f;
constexpr float kBaseSpeed = 2.3f;
// A share lost per step, not per second, so the shape of an arc depends on the fixed step rate.
// After 10 steps about 60% of the lift is left (0.95 to the 10th).
constexpr float kUpForceFade = 0.05f;
constexpr float kSingleHitFadeSeconds = 1.0f;
// Each hit of this row launches a projectile of the row below instead of dealing damage itself.
constexpr int kChainSkillRow = 11;
constexpr int kChainShotRow = 4;
constexpr int kLifeStealRow = 54;

const engine::Vector3 kOffset{0, 0.3f, 0};
const engine::Vector3 kBossOffset{0, 0.8f, 0};

// The field is both a switch and a count: 3 allows three units, while 0 or less still allows one.
int TakeCount(const SkillTable& row) { return row.m_isMultiTarget > 0 ? row.m_isMultiTarget : 1; }

// The boss spawn marker of the loaded raid map, when it has one.
bool BossMarker(engine::Vector3& out) {
    // The output is written only on success, so a caller must test the result before using it.
    const BattleMapManager* map = Main::m_BattleMapManager;
    if (map == nullptr || map->m_RaidPosition == nullptr || map->m_RaidPosition->m_Positions.empty()) return false;
    out = map->m_RaidPosition->m_Positions[0];
    return true;
}

}  // namespace

Arrow::Arrow() {
    m_AlreadySendDamage.reserve(kTakenUnitsRoom);
    m_NearUnits.reserve(kNearUnitsRoom);
}

// Clears what the last shot left behind, since the pool hands the same object out again. It must
// run before SetArrow fills in the new shot, because it also resets the state.
void Arrow::Enable() {
    m_Enable = true;
    m_AlreadySendDamage.clear();
    SetState(ArrowState::None);
    m_RightDir = engine::Vector3{1, 0, 0};
    m_AddSpeed = 0;
    if (m_MyObject) m_MyObject->SetActive(true);
    const bool soundOn = BattleStageRules::isOptionOn(OptionTypeIndex::SoundFx);
    if (soundOn != m_isFXSoundOn) {
        SetFXSoundOnOff(soundOn);
        m_isFXSoundOn = soundOn;
    }
    m_fAttackLeftTime = 0;
    m_iCurAttackCnt = 0;
    m_isDie = false;
    // Negative means no fade; 0 or more would make Step count down and release instead of flying.
    m_fReleaseTime = -1;
}

void Arrow::Disable() {
    // Makes a second call harmless, as when the manager clears a pool whose projectiles are partly
    // free.
    if (!m_Enable) return;
    m_Enable = false;
    m_AlreadySendDamage.clear();
    m_fReleaseTime = -1;
    if (m_MyObject) m_MyObject->SetActive(false);
}

void Arrow::Attach(engine::SceneObject& _Object) {
    m_MyObject = &_Object;
    m_AudioSources = _Object.GetComponentsInChildren<engine::AudioSource>(true);
    for (engine::AudioSource* source : m_AudioSources) source->channel().volume = kSoundVolume;
    // A new object takes over the current state, so one attached before the first shot starts out
    // hidden.
    _Object.SetActive(m_Enable);
}

void Arrow::SetFXSoundOnOff(bool _Play) {
    for (engine::AudioSource* source : m_AudioSources)
        if (source != nullptr) source->channel().mute = !_Play;
}

void Arrow::PlaceObject() {
    if (m_MyObject == nullptr) return;
    m_MyObject->transform().localPosition = m_Position;
}

void Arrow::SetState(ArrowState _State) {
    m_ArrowState = _State;
    // Raised on every call; the first step in the new state lowers it, which lets StepArrive do
    // its landing work once.
    m_StateChangeActiveOnce = true;
}

void Arrow::SetArrow(const AttackData& _Data, float _FixedDeltaTime) {
    Enable();
    m_pAttackData = _Data;
    m_MasterOffset = kOffset;
    m_TargetOffset = kOffset;
    Heron* target = _Data.m_TargetHeron;
    Heron* master = _Data.m_MasterHeron;
    if (target && target->isSkillMonster()) m_TargetOffset = kBossOffset;

    const float front = Main::m_BattleManager ? Main::m_BattleManager->m_fCurAllyFrontLine : 0;
    const bool ally = master && master->m_isAlly;
    const bool raid = BattleStageRules::isRaidType();
    engine::Vector3 marker;
    // Outside raids the centre points are measured from the ally front line. With the front at 10,
    // an ally's shot lands at 11 for EnemyCenter and 12 for EnemyEnd, an enemy's at 9 and 8. Raids
    // use unit positions or the boss marker instead.
    switch (static_cast<ArrowArrivePosType>(_Data.m_pSKT->m_ArrivePosType)) {
        case ArrowArrivePosType::Fixed:
        case ArrowArrivePosType::TargetPos:
            if (target) m_TargetPos = target->LocalPosition();
            break;
        case ArrowArrivePosType::AllyCenter:
            if (!raid) m_TargetPos = engine::Vector3{ally ? front - 1 : front + 1, 0, 0};
            else if (ally && master) m_TargetPos = master->LocalPosition();
            else if (BossMarker(marker)) m_TargetPos = marker;
            break;
        case ArrowArrivePosType::EnemyCenter:
        case ArrowArrivePosType::EnemyEnd: {
            const float reach = _Data.m_pSKT->m_ArrivePosType == static_cast<int>(ArrowArrivePosType::EnemyEnd) ? 2 : 1;
            if (!raid) m_TargetPos = engine::Vector3{ally ? front + reach : front - reach, 0, 0};
            else if (ally) {
                if (BossMarker(marker)) m_TargetPos = marker;
            } else if (master && master->m_LastTarget) {
                m_TargetPos = master->m_LastTarget->LocalPosition();
            }
            break;
        }
    }
    m_TargetPos += m_TargetOffset;
    m_Position = (master ? master->LocalPosition() : engine::Vector3{}) + m_MasterOffset;
    m_vOldPos = m_Position;
    // The lift grows with the distance: a target 4 away starts with an upward force of 6. It needs
    // both end points, so it comes after they are set.
    m_UpForce = _Data.m_pSKT->m_isCurved == 1
                    ? engine::Vector3{0, 1.5f * engine::Vector3::Distance(m_Position, m_TargetPos), 0}
                    : engine::Vector3{};
    // Speed 0 skips the flight. As the step below runs at once, such a shot can deliver its first
    // volley before SetArrow returns.
    SetState(_Data.m_pSKT->m_ArrowSpeed == 0 ? ArrowState::Arrive : ArrowState::Move);
    Step(_FixedDeltaTime);
}

void Arrow::Step(float _DeltaTime) {
    if (!m_Enable) return;
    // Must precede the m_isDie test: a fading projectile is already marked dead, and testing that
    // first would keep it from ever being released.
    if (m_fReleaseTime >= 0) {
        m_fReleaseTime -= _DeltaTime;
        if (m_fReleaseTime <= 0) Release();
        return;
    }
    if (m_isDie) return;
    switch (m_ArrowState) {
        case ArrowState::None: m_StateChangeActiveOnce = false; break;
        case ArrowState::Move: StepMove(_DeltaTime); break;
        case ArrowState::Arrive: StepArrive(_DeltaTime); break;
    }
    PlaceObject();
}

void Arrow::StepMove(float _DeltaTime) {
    m_StateChangeActiveOnce = false;
    const SkillTable& row = *m_pAttackData.m_pSKT;
    Heron* target = m_pAttackData.m_TargetHeron;
    // Only TargetPos keeps chasing a moving target; Fixed uses the position taken at launch.
    if (row.m_ArrivePosType == static_cast<int>(ArrowArrivePosType::TargetPos) && target)
        m_TargetPos = target->LocalPosition() + m_TargetOffset;
    m_AddSpeed += kSpeedGainPerSecond * _DeltaTime;
    m_UpForce = m_UpForce * (1 - kUpForceFade);
    const engine::Vector3 toward = (m_TargetPos - m_Position).Normalized();
    // The row's speed is a percentage: at 100 the pull toward the target starts at 2.3 units per
    // second and reaches 2.76 after two seconds. The lift is scaled by the same factor.
    const engine::Vector3 step =
        (m_UpForce + toward * (m_AddSpeed + kBaseSpeed)) * (_DeltaTime * (static_cast<float>(row.m_ArrowSpeed) / 100));
    m_Position += step;
    if (row.m_isCurved == 1) {
        const engine::Vector3 moved = m_Position - m_vOldPos;
        // A step without movement keeps the last direction, since a zero vector has none.
        if (moved.Magnitude() > 0) m_RightDir = moved.Normalized();
    }
    m_vOldPos = m_Position;
    if (engine::Vector3::Distance(m_Position, m_TargetPos) <= kArriveDistance) SetState(ArrowState::Arrive);
    // Also runs on the step that arrives, so units near the end point are still reached before
    // StepArrive releases the projectile.
    if (row.m_ArrivePosType == static_cast<int>(ArrowArrivePosType::EnemyEnd)) Pierce();
}

void Arrow::Pierce() {
    const SkillTable& row = *m_pAttackData.m_pSKT;
    if (Main::m_BattleManager == nullptr) return;
    Main::m_BattleManager->GetArrowNearUnits(m_pAttackData, m_Position, m_NearUnits);
    const int limit = TakeCount(row);
    for (Heron* unit : m_NearUnits) {
        // The limit covers the whole flight, not one step, because the list of units hit is kept
        // between steps. With a limit of 3 and two already hit, one more is taken.
        if (static_cast<int>(m_AlreadySendDamage.size()) >= limit) break;
        if (std::find(m_AlreadySendDamage.begin(), m_AlreadySendDamage.end(), unit) != m_AlreadySendDamage.end())
            continue;
        unit->AddDamage(m_pAttackData, *unit, 0);
        LifeSteal(0);
        m_AlreadySendDamage.push_back(unit);
    }
}

void Arrow::StepArrive(float _DeltaTime) {
    const SkillTable& row = *m_pAttackData.m_pSKT;
    const auto arrive = static_cast<ArrowArrivePosType>(row.m_ArrivePosType);
    if (m_StateChangeActiveOnce) {
        m_StateChangeActiveOnce = false;
        // Drops the height offset so that the projectile lands on the ground; the two enemy-side
        // points keep theirs.
        if (arrive != ArrowArrivePosType::EnemyCenter && arrive != ArrowArrivePosType::EnemyEnd) m_TargetPos.y = 0;
        m_Position = m_TargetPos;
        if (arrive == ArrowArrivePosType::EnemyEnd) {
            Release();
            return;
        }
    }
    Heron* target = m_pAttackData.m_TargetHeron;
    if (row.m_isArriveFollowTarget == 1 && target) m_Position = target->LocalPosition();
    Heron* master = m_pAttackData.m_MasterHeron;
    // Runes add volleys only to rows that already have several: 3 with a rune sum of 2 makes 5,
    // while a single-hit row stays at 1.
    const int extraHits = master && row.m_AttackCnt > 1
                              ? static_cast<int>(master->RuneSum(static_cast<int>(RuneBuffArrayType::SkillAttackCountUp), true))
                              : 0;
    // The wait starts at 0, so the first volley falls on the first arrival step, and later ones
    // follow an interval apart.
    m_fAttackLeftTime -= _DeltaTime;
    if (m_fAttackLeftTime > 0) return;
    HitVolley();
    m_fAttackLeftTime = row.m_fAttackInterval;
    ++m_iCurAttackCnt;
    if (m_iCurAttackCnt >= row.m_AttackCnt + extraHits) {
        m_isDie = true;
        // A single-hit projectile stays in place for the fade; one with several volleys is freed
        // at once.
        if (row.m_AttackCnt == 1) m_fReleaseTime = kSingleHitFadeSeconds;
        else Release();
    }
}

void Arrow::HitVolley() {
    const SkillTable& row = *m_pAttackData.m_pSKT;
    BattleManager* battle = Main::m_BattleManager;
    m_NearUnits.clear();
    if (row.m_isMultiTarget != 0) {
        if (battle) battle->GetArrowNearUnits(m_pAttackData, m_Position, m_NearUnits);
    } else {
        m_NearUnits.push_back(m_pAttackData.m_TargetHeron);
    }
    // Takes units in the order found: five found with a count of 3 hits the first three. A missing
    // single target leaves a null entry, which the loop skips.
    const int k = std::min(static_cast<int>(m_NearUnits.size()), TakeCount(row));
    const int hitIndex = m_iCurAttackCnt;
    for (int i = 0; i < k; ++i) {
        Heron* unit = m_NearUnits[i];
        if (unit == nullptr) continue;
        if (row.m_Index == kChainSkillRow) {
            GameTableManager* tables = Main::m_GameTableManager;
            const SkillTable* chain = tables ? tables->Find_SKT_Table(kChainShotRow) : nullptr;
            if (chain && Main::m_ArrowManager) {
                // A plain shot of its own: only strength and criticals carry over, so
                // it cancels no skill and steals life as a normal attack does.
                AttackData shot;
                shot.m_fAttackStr = m_pAttackData.m_fAttackStr;
                shot.m_isCritical = m_pAttackData.m_isCritical;
                shot.m_isSkill = false;
                shot.m_pSKT = chain;
                shot.m_MasterHeron = m_pAttackData.m_MasterHeron;
                shot.m_TargetHeron = unit;
                // This projectile is still enabled here, so the pool cannot hand it out again as
                // the new shot.
                Main::m_ArrowManager->CreateArrow(shot);
            }
        } else {
            unit->AddDamage(m_pAttackData, *unit, hitIndex);
        }
        LifeSteal(hitIndex);
    }
}

// Runs once per unit hit, so a volley on three units can heal three times.
void Arrow::LifeSteal(int _HitIndex) {
    Heron* attacker = m_pAttackData.m_MasterHeron;
    BattleManager* battle = Main::m_BattleManager;
    if (attacker == nullptr || battle == nullptr || BattleStageRules::isPlayerBattle()) return;
    float percent = 0;
    if (attacker->m_ArmyType == ArmyType::Knight) {
        const int kind = static_cast<int>(BuffArrayType::KnightSuckbloodPercent);
        percent = battle->GetBuffStateValue(BuffArrayType::KnightSuckbloodPercent, attacker->m_isAlly, attacker->m_iGroup);
        if (attacker->m_pCharInvenData)
            percent += battle->GetHeroBuffAddition(*attacker->m_pCharInvenData, attacker->m_isAlly, attacker->m_iGroup,
                                                   kind, -1);
    }
    percent += attacker->RuneSum(static_cast<int>(RuneBuffArrayType::SuckbloodPercent), false);
    // Written as a negated comparison so that a NaN percentage is turned away too.
    if (!(percent > 0) || m_pAttackData.m_AttackType != AttackType::Normal) return;
    GameTableManager* tables = Main::m_GameTableManager;
    AttackData heal;
    // Based on the strength of the attack, not on the damage the unit took. The absolute value
    // makes the sign irrelevant: 5 percent of -200 heals with 10.
    heal.m_fAttackStr = percent * std::fabs(m_pAttackData.m_fAttackStr) / 100;
    heal.m_pSKT = tables ? tables->Find_SKT_Table(kLifeStealRow) : nullptr;
    heal.m_MasterHeron = attacker;
    heal.m_TargetHeron = attacker;
    attacker->AddDamage(heal, *attacker, _HitIndex);
}

}  // namespace game
