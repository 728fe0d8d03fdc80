// Battle unit: set-up, placement, HP bar, the per-frame step and the states.

#include "battle/Heron.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleCameraManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleMapManager.h"
#include "battle/BattleStageRules.h"
#include "battle/EyeClose.h"
#include "battle/HeronAniEventTrigger.h"
#include "battle/OtherStateManager.h"
#include "core/Main.h"
#include "data/CharInvenData.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ClipTimings.h"
#include "engine/Physics.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "stage/Stage.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/Tweens.h"

namespace game {

namespace {

// Compared with m_DiePastTime in StepDie, for enemy units only.
constexpr float kDeadEnemyLingerSeconds = 10;
// Growth per second of the step by which the white part of the HP bar shrinks.
constexpr float kWhiteBarAccelPerSecond = 0.1f;

// The clips for which EndAttackWithoutEvent may end an attack. A clip missing here, such as "die",
// never triggers that fallback, so a new attack clip must be added to the list.
bool isAttackClip(std::string_view clip) {
    return clip == "attack1" || clip == "attack2" || clip == "attack3" || clip == "skill";
}

}  // namespace

// Wires each component to the unit while the objects are being created, since the rest of the
// class reaches them through these pointers. The banner and the HP bar start inactive; Enable
// switches the bar on.
void Heron::BuildTemplate(engine::SceneObject& _Object) {
    engine::SceneObject* object = &_Object;
    Heron* unit = object->AddComponent<Heron>();
    unit->m_OtherStateManager = object->AddComponent<OtherStateManager>();
    engine::SceneObject* model = object->CreateChild("CharSpriteRoot");
    unit->m_CharSpriteRoot = model;
    unit->m_Animator = model->AddComponent<engine::Animator>();
    unit->m_HeronAniEventTrigger = model->AddComponent<HeronAniEventTrigger>();
    unit->m_HeronAniEventTrigger->m_ParentHeron = unit;
    EyeClose* eyes = model->AddComponent<EyeClose>();
    eyes->m_EyeOpenMaterial.name = kEyeOpenMaterial;
    eyes->m_EyeCloseMaterial.name = kEyeCloseMaterial;
    eyes->m_FaceRenderer = model->CreateChild("Face")->AddComponent<engine::Renderer>();
    unit->m_EyeClose = eyes;
    unit->m_HitEffectPack.Attach(*object->CreateChild("HitEffectPack"), *unit);
    unit->m_PrincessEffectPack.Attach(*object->CreateChild("PrincessEffectPack"), *unit);
    engine::SceneObject* banner = object->CreateChild("SkillTextPanel");
    unit->m_SkillTextPanel = banner->AddComponent<widgets::Panel>();
    unit->m_SkillTextLabel = banner->CreateChild("SkillTextLabel")->AddComponent<widgets::Label>();
    banner->SetActive(false);
    unit->m_HPBarRoot = object->CreateChild("HPBarRoot");
    unit->m_HPBarObject = unit->m_HPBarRoot->CreateChild("HPBar");
    unit->m_HPBarRoot->SetActive(false);
    for (const std::string& name : EffectPack::UnitEffectNames()) {
        unit->m_HitEffectPack.AddEffect(name);
        unit->m_PrincessEffectPack.AddEffect(name);
    }
    // Skill effects come from the loaded tables. Built without a table manager, the packs hold
    // only the common unit effects, so the tables should be loaded before the template is built.
    if (const GameTableManager* tables = Main::m_GameTableManager) {
        for (const auto& row : tables->m_SKT) {
            if (!row) continue;
            unit->m_HitEffectPack.AddEffect(row->m_FireEffectName);
            unit->m_HitEffectPack.AddEffect(row->m_HitEffectName);
        }
    }
    // Comes after the last AddEffect, so both packs are initialised with their complete set of
    // names.
    unit->m_HitEffectPack.Init();
    unit->m_PrincessEffectPack.Init();
    unit->m_LevelLabel.reserve(32);
}

// Null until Init has supplied character data, and also when that data has no row; callers have to
// handle both.
const CharTable* Heron::Row() const { return m_pCharInvenData ? m_pCharInvenData->pCHT : nullptr; }

bool Heron::isMonster() const {
    const CharTable* row = Row();
    return row != nullptr && row->m_isMonster == 1;
}

bool Heron::isSkillMonster() const {
    const CharTable* row = Row();
    // -1 marks an empty slot.
    return row != nullptr && row->m_isMonster == 1 && row->m_SkillIndexs[3] != -1;
}

engine::Vector3 Heron::LocalPosition() const { return gameObject().transform().localPosition; }

void Heron::SetLocalPosition(const engine::Vector3& _Pos) { gameObject().transform().localPosition = _Pos; }

// Adds up the matching runes; without tables or character data the sum is 0. Truncation works per
// rune, not on the total: values 2.7 and 1.6 give 4.3 untruncated but 2 + 1 = 3 truncated.
float Heron::RuneSum(int _Effect, bool _Truncate) const {
    const GameTableManager* tables = Main::m_GameTableManager;
    if (tables == nullptr || m_pCharInvenData == nullptr) return 0;
    float sum = 0;
    for (int rune : m_pCharInvenData->m_RuneIndexes) {
        const RuneTable* row = const_cast<GameTableManager*>(tables)->Find_RNT_Table(rune);
        if (row == nullptr || row->RuneEffects != _Effect) continue;
        const float value = row->RuneEffectsValue;
        // With truncation, an infinite or NaN value counts as 0 and the rest are held within a
        // billion either way, so one bad table value cannot spoil the sum.
        sum += _Truncate ? (std::isfinite(value) ? std::trunc(std::clamp(value, -1e9f, 1e9f)) : 0.0f) : value;
    }
    return sum;
}

// ---- Set-up ----

void Heron::Init(CharInvenData* _pCharInvenData, bool _isAlly, int _Group, int _ArrayIndex, bool _isEndLine) {
    BattleManager* battle = Main::m_BattleManager;
    m_pCharInvenData = _pCharInvenData;
    m_isAlly = _isAlly;
    m_iGroup = _Group;
    const CharTable* row = Row();
    // Keeps the cast within 0 to 4: a row value of 7 becomes 4, and a missing row gives 0.
    m_ArmyType = static_cast<ArmyType>(row ? std::clamp(row->m_ArmyType, 0, 4) : 0);
    m_SkillIndexes = row ? &row->m_SkillIndexs : nullptr;

    // Has to run before the rest of the set-up: the boss registration, the HP bar and the model
    // scale all read m_CharStateValue.
    m_CharStateValue.SetDefaultState(_pCharInvenData, _isAlly, _Group, _isEndLine, false);
    if (battle && _Group == 0 && _isAlly && _ArrayIndex == BattleManager::kPrincePosition) battle->m_MyPrince = this;

    if (m_CharStateValue.m_isEndLineBoss && battle) {
        const StageType type = BattleStageRules::Type();
        // Each kind of boss stage keeps its boss in its own field of the battle manager; in other
        // stages an end-line boss is not registered there.
        switch (type) {
            case StageType::Azit:
            case StageType::TestAzit: battle->m_AzitBattleBoss = this; break;
            case StageType::UnionBattle:
            case StageType::TestUnionBattle: battle->m_UnionAzitBattleBoss = this; break;
            case StageType::UnionRaid: battle->m_UnionRaidBattleBoss = this; break;
            case StageType::RandomRaid: battle->m_RandomRaidBattleBoss = this; break;
            default: break;
        }
        // Told only after the switch above, so the matching boss pointer is already set when the
        // stage reacts.
        if (BattleStageRules::isAzitType_includeTest() || type == StageType::UnionRaid || type == StageType::RandomRaid)
            if (Main::m_Stage != nullptr) Main::m_Stage->OnConquestBossPlaced();
    }

    // Also writes the level label, which placing the unit leaves as it is.
    UpdateHPBarHeight();
    // Sets the scale from the end-line boss flag and the stage type, so it too depends on
    // SetDefaultState having run.
    InitCharSprite();
    if (BattleStageRules::isRaidType()) SetBasePos_Raid(_ArrayIndex);
    else SetBasePos();
    m_fDamageSpaceCoolTime.fill(0);

    // Allies begin by walking to their base position. Enemies fight at once, except in a player
    // battle, where they stand in None until something else changes their state.
    if (_isAlly) SetState(HeronState::Idle);
    else if (BattleStageRules::isPlayerBattle()) SetState(HeronState::None);
    else SetState(HeronState::Battle);
    // Overrides the choice above for both sides: a unit placed while such a room is already being
    // played joins the fight immediately.
    if (BattleStageRules::isAzitType_includeTest() && BattleStageRules::isRoomPlaying()) SetState(HeronState::Battle);

    // Enemies are turned half round and get a mirrored right direction, so the two sides face each
    // other along x.
    gameObject().transform().localEulerAngles = _isAlly ? engine::Vector3{0, 0, 0} : engine::Vector3{0, 180, 0};
    m_RightDir = _isAlly ? engine::Vector3{1, 0, 0} : engine::Vector3{-1, 0, 0};
    // Uses the raw row value rather than the clamped m_ArmyType; a missing row becomes -1 and
    // leaves the icon name unchanged.
    switch (row ? row->m_ArmyType : -1) {
        case 1: m_ArmyTypeIcon = "card_job_archer"; break;
        case 2: m_ArmyTypeIcon = "card_job_wizard"; break;
        case 3: m_ArmyTypeIcon = "card_job_healer"; break;
        case 0:
        case 4: m_ArmyTypeIcon = "card_job_knight"; break;
        default: break;
    }
}

void Heron::InitCharSprite() {
    const CharTable* row = Row();
    if (m_Animator) {
        const std::string_view model = row ? std::string_view(row->m_ModelName) : std::string_view();
        m_Animator->SetModel(model.empty() ? std::string_view(kFallbackModel) : model);
        m_Animator->speed = 1;
        // A pooled unit may still hold a clip from its last use, such as "die"; stopping it gives
        // the new model a clean start.
        m_Animator->Stop();
    }
    // StepDie closes the eyes, and the blink loop only touches open faces, so a reused unit would
    // otherwise keep them shut.
    if (m_EyeClose) m_EyeClose->OpenEye();
    m_Scale = 1;
    // End-line bosses are drawn three times as large in raids and twice as large elsewhere; the
    // row with index 133 stays at normal size.
    if (row && row->m_Index != 133 && m_CharStateValue.m_isEndLineBoss) m_Scale = BattleStageRules::isRaidType() ? 3 : 2;
    gameObject().transform().localScale = engine::Vector3{m_Scale, m_Scale, m_Scale};
}

// Chooses the unit's place in the formation, spreading units over four depth lanes and setting the
// x offset by army type. m_BasePos keeps only the x offset; the lane depth is kept in m_BaseZ.
void Heron::SetBasePos() {
    BattleManager* battle = Main::m_BattleManager;
    const bool pvp = BattleStageRules::Type() == StageType::PVP;
    const float d = pvp ? 0.7f : 0.6f;
    // Stands in for the shared counter when there is no battle manager; every unit then gets lane
    // 1.
    int unmanaged = 0;
    int& counter = battle ? battle->m_Front[m_isAlly ? 0 : 5] : unmanaged;
    // Each side has its own counter, advanced before use. Starting from 0 with d = 0.6, successive
    // units get z = 0.6, 1.2, 1.8, 0 and then 0.6 again.
    counter = (counter + 1) % 4;
    m_BaseZ = d * static_cast<float>(counter);
    float x = 0;
    // Allies stand on the negative side and enemies on the positive. The order is not mirrored:
    // with d = 0.6 an allied archer is at -1.8 behind the magician at -1.2, while an enemy archer
    // at 1.2 stands in front of the magician at 1.8.
    switch (m_ArmyType) {
        case ArmyType::Knight:
        case ArmyType::Prince: x = m_isAlly ? -d : d; break;
        case ArmyType::Archer: x = m_isAlly ? -3 * d : 2 * d; break;
        case ArmyType::Magician: x = m_isAlly ? -2 * d : 3 * d; break;
        case ArmyType::Healer: x = m_isAlly ? -4 * d : 4 * d; break;
    }
    m_BasePos = engine::Vector3{x, 0, 0};
    const float front = battle ? battle->m_fCurAllyFrontLine : 0;
    // Units enter away from their base position, relative to the current allied front line. With
    // the front at 10, an ally starts at x = 8, an enemy at 14, and an enemy prince in a player
    // battle at 13.
    float startX = m_isAlly ? front - 2 : front + 4;
    if (!m_isAlly && BattleStageRules::isPlayerBattle() && m_ArmyType == ArmyType::Prince) startX = front + 3;
    SetLocalPosition(engine::Vector3{startX, 0, m_BaseZ});
    m_HPBarForeground = m_isAlly ? "NewHPAlly" : "NewHPEnemy";
}

void Heron::SetBasePos_Raid(int _ArrayIndex) {
    const BattleMapManager* map = Main::m_BattleMapManager;
    const RaidPosition* markers = map ? map->m_RaidPosition : nullptr;
    // Marker 0 is shared by all enemies; allied markers follow in blocks of five per group. Group
    // 2 with array index 3 gives 1 + 10 + 3 = 14.
    const int marker = m_isAlly ? 1 + m_iGroup * 5 + _ArrayIndex : 0;
    // Without markers, or with an index outside the list, the unit keeps its present position and
    // m_BasePos.
    if (markers && marker >= 0 && marker < static_cast<int>(markers->m_Positions.size())) {
        m_BasePos = markers->m_Positions[marker];
        SetLocalPosition(m_BasePos);
    }
    m_HPBarForeground = m_isAlly ? "NewHPAlly" : "NewHPEnemy";
}

void Heron::SetHPLabel() {
    text::FormatInto(m_LevelLabel, "Lv.{0} ({1:N0})", m_CharStateValue.m_SettingCharLevel, m_CharStateValue.m_CurHP);
}

void Heron::UpdateHPBarHeight() {
    const CharTable* row = Row();
    m_HPBarHeight = static_cast<float>((row ? row->m_HPBarHeight : 0) + 60);
    const double full = m_CharStateValue.m_BuffDefaultHP;
    // Guards the division: a unit with no full HP shows an empty bar.
    m_HPBarValue = full > 0 ? static_cast<float>(m_CharStateValue.m_CurHP / full) : 0.0f;
    // The white part starts full and StepPresentation lets it run down to m_HPBarValue.
    m_HpBarWhiteLerpValue = 1;
    SetHPLabel();
    m_LevelLabelColor = m_isAlly ? Color32{255, 255, 255, 255}
                                 : CommonFuctions::GetLevelDiffEnemyLevelColor(m_CharStateValue.m_SettingCharLevel);
    m_HPBarScale = 1;
    if (BattleStageRules::isRaidType()) m_HPBarScale = 0.7f;
    const StageType type = BattleStageRules::Type();
    // Comes after the general raid scale because it must win: a type that is also a raid type ends
    // at 0.5, not 0.7.
    if (type == StageType::UnionRaid || type == StageType::TestUnionBattle || type == StageType::RandomRaid)
        m_HPBarScale = 0.5f;
    if (m_HPBarObject != nullptr) {
        m_HPBarObject->transform().localPosition.y = m_HPBarHeight;
        m_HPBarObject->transform().localScale = engine::Vector3{m_HPBarScale, m_HPBarScale, m_HPBarScale};
    }
}

engine::Vector3 Heron::HPBarPosition() const {
    engine::Vector3 position = m_HPBarRoot != nullptr ? m_HPBarRoot->transform().localPosition : engine::Vector3{};
    position.y += m_HPBarHeight;
    return position;
}

// Clears what the previous use left on a pooled unit. It does not set m_isUse, and LateUpdate does
// nothing until that is true. HP and character data come from Init.
void Heron::Enable() {
    m_iCurCriticalDevenseCnt = 0;
    m_CancelSkill = false;
    m_isUseSkillBtn = false;
    m_isDie = false;
    m_isAttcking = false;
    m_UseSkillOn = false;
    SetState(HeronState::None);
    // StepDie only adds to this, so a leftover value would shorten the time the unit's next corpse
    // stays.
    m_DiePastTime = 0;
    m_CheckTimming = 0.2f;
    m_fAttackInterval = 1.0f;
    if (m_SkillTextPanel) {
        // A banner left from the unit's last use shows no more.
        widgets::Tweens::StopAll(m_SkillTextPanel->gameObject());
        m_SkillTextPanel->SetAlpha(0);
    }
    ShowHPBar(true);
    m_IngameSkillSlots = nullptr;
    m_LastTarget = nullptr;
    m_LevelLabelActive = false;
    m_pCurDamageData.reset();
    m_iCurSkillArrayIndex = -1;
}

// Clearing m_isUse stops the per-frame step, and the state, bar, effects and pending attack are
// dropped before the object is switched off.
void Heron::Disable() {
    m_isUse = false;
    m_isDie = true;
    SetState(HeronState::None);
    ShowHPBar(false);
    m_HitEffectPack.StopEffects();
    m_PrincessEffectPack.StopEffects();
    m_pCurDamageData.reset();
    gameObject().SetActive(false);
}

// Raises the entry flag even when the state is unchanged, so setting Die again makes StepDie
// repeat its entry actions.
void Heron::SetState(HeronState _State) {
    m_CurState = _State;
    m_StateChangeActiveOnce = true;
}

// Movement and idle clips are ignored during an attack, because replacing the attack clip would
// lose the events that drive the attack. Clips passed as attacks always get through.
void Heron::SetAnimation(std::string_view _ClipName, bool _isAttack) {
    if (m_Animator == nullptr) return;
    if (!_isAttack && m_isAttcking) return;
    if (_isAttack) m_Animator->Play(_ClipName, 0);
    else m_Animator->Play(_ClipName);
}

// Reserves the first free lane for one second. When all 20 are taken it falls back to lane 0
// without renewing that lane's time, so a caller always gets a valid index.
int Heron::GetEmptyDamageSpaceIndex() {
    for (int lane = 0; lane < kDamageLanes; ++lane) {
        if (m_fDamageSpaceCoolTime[lane] <= 0) {
            m_fDamageSpaceCoolTime[lane] = 1.0f;
            return lane;
        }
    }
    return 0;
}

void Heron::UpdateEmptyDamageSpaceCoolTime(float _DeltaTime) {
    for (float& lane : m_fDamageSpaceCoolTime) lane = std::max(0.0f, lane - _DeltaTime);
}

// ---- Per-frame step ----

void Heron::LateUpdate() {
    if (!m_isUse) return;
    const float dt = runtime().time().deltaTime;
    // Comes before the stun check, so the bar keeps following and draining while the unit is
    // stunned.
    StepPresentation(dt);
    // Recorded after the ground probe and before the state step, so a later comparison sees the
    // unit's own movement, not the height correction.
    m_vLastPos = LocalPosition();
    UpdateEmptyDamageSpaceCoolTime(dt);
    m_StunTime -= dt;
    // A stunned unit stops here: its skill cooldown, attack clean-up and state step all wait. The
    // timer keeps falling below zero afterwards, which simply means not stunned.
    if (m_StunTime > 0) return;
    m_MonstarSkillCoolTime -= dt;
    // The attack cycle follows clip events, so the artifact buff speeds up the whole attack, not
    // just its look. The floor of 0.05 keeps a zero or negative buff from freezing the clip before
    // its end event.
    if (m_Animator) m_Animator->speed = m_isAttcking ? std::max(0.05f, Main::m_BattleManager ? Main::m_BattleManager->GetArtifactAttackSpeedBuff(*this) : 1.0f) : 1.0f;
    EndAttackWithoutEvent();

    switch (m_CurState) {
        case HeronState::None:
            m_StateChangeActiveOnce = false;
            break;
        case HeronState::Idle:
            m_StateChangeActiveOnce = false;
            MoveToBasePos(dt);
            break;
        case HeronState::Battle:
            m_StateChangeActiveOnce = false;
            StepBattle(dt);
            break;
        case HeronState::Die:
            // Unlike the other states, Die leaves the entry flag for StepDie to consume.
            StepDie(dt);
            break;
    }
}

void Heron::ShowHPBar(bool _Show) {
    if (m_HPBarRoot) m_HPBarRoot->SetActive(_Show);
}

void Heron::StepPresentation(float _DeltaTime) {
    const engine::Vector3 position = ProbeGround();
    // The step itself grows, so the white part shrinks faster and faster. At 0.02 s per frame from
    // rest, it falls by 0.002, then 0.004, then 0.006.
    m_HPBarWhiteLerpAccel += kWhiteBarAccelPerSecond * _DeltaTime;
    m_HpBarWhiteLerpValue -= m_HPBarWhiteLerpAccel;
    // Stops exactly at the real HP and resets the speed, so the next loss starts slowly again.
    // Healing above the white part lifts it at once.
    if (m_HpBarWhiteLerpValue < m_HPBarValue) {
        m_HpBarWhiteLerpValue = m_HPBarValue;
        m_HPBarWhiteLerpAccel = 0;
    }
    FollowWithHPBar(position);
}

// Once the unit has moved more than m_CheckTimming since the last probe, a
// ray cast straight down onto the battle map's ground sets its height.  Gives
// the unit's world position after the probe.
engine::Vector3 Heron::ProbeGround() {
    engine::SceneObject& self = gameObject();
    engine::Vector3 position = self.worldPosition();
    // Written as a negated comparison so that a NaN distance also skips the probe.
    if (!(engine::Vector3::Distance(position, vLastGetHeightPos) > m_CheckTimming)) return position;
    // Stored before the ray is cast, so a miss is not retried until the unit has moved on. It
    // holds the uncorrected height: a correction larger than the threshold causes another probe
    // next frame.
    vLastGetHeightPos = position;
    static const std::vector<std::string> kGround{kGroundLayer};
    // Starting 0.5 above the unit and reaching 1.0 down, the ray finds ground up to 0.5 above or
    // below it; beyond that the height stays as it is.
    const auto hit = runtime().physics().Raycast(position + engine::Vector3{0, kGroundProbeLift, 0},
                                                 engine::Vector3{0, -1, 0}, kGroundProbeReach, kGround);
    if (!hit) return position;
    position.y = hit->point.y;
    self.SetWorldPosition(position);
    return self.worldPosition();  // as the new local position gives it back
}

// The point above the unit as the battle camera sees it, placed where the UI
// camera shows the same spot; the bar stays on the UI plane (local depth 0).
void Heron::FollowWithHPBar(const engine::Vector3& _UnitPosition) {
    const BattleCameraManager* cameras = Main::m_BattleCameraManager;
    if (m_HPBarRoot == nullptr || cameras == nullptr || cameras->m_BattleCamera == nullptr ||
        cameras->m_UICamera == nullptr)
        return;
    const engine::Vector3 anchor = _UnitPosition + engine::Vector3{0, kHPBarAnchorHeight, 0};
    m_HPBarRoot->SetWorldPosition(engine::Camera::Reproject(anchor, *cameras->m_BattleCamera, *cameras->m_UICamera),
                                  m_HPBarParentPose);
    m_HPBarRoot->transform().localPosition.z = 0;
}

// An attack clip whose timing lacks its end event would leave the unit
// attacking for good; once such a clip has run out the attack ends.
void Heron::EndAttackWithoutEvent() {
    if (!m_isAttcking || m_Animator == nullptr || m_Animator->normalizedTime() < 1) return;
    if (!isAttackClip(m_Animator->currentClip())) return;
    const engine::ClipTiming* clip = runtime().clipTimings().Find(m_Animator->model(), m_Animator->currentClip());
    // A clip that declares an end event is left to that event. A clip without timing data counts
    // as having none, so its attack is ended here.
    if (clip != nullptr)
        for (const engine::ClipEvent& event : clip->events)
            if (event.name == "AttackEndEvent" || event.name == "DamageEndEvent") return;
    AttackEndEvent();
}

void Heron::StepDie(float _DeltaTime) {
    // Entry actions, run once per change to Die; later frames only count the time.
    if (m_StateChangeActiveOnce) {
        m_StateChangeActiveOnce = false;
        m_isDie = true;
        // Passed as an attack so that it can interrupt an attack in progress, which SetAnimation
        // would otherwise protect.
        SetAnimation("die", true);
        ShowHPBar(false);
        if (m_EyeClose) m_EyeClose->CloseEye();
    }
    m_DiePastTime += _DeltaTime;
    // Dead enemies return to the pool after the linger time, while dead allies stay until
    // something else disables them.
    if (!m_isAlly && m_DiePastTime > kDeadEnemyLingerSeconds) Disable();
}

}  // namespace game
