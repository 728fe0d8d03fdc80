/*
 * Holds the state a battle shares: the unit pool, the per-group slots, the start records and the
 * ally front line. AddChar turns a hero record into a pooled unit, and the side-wide walks then
 * command or count the units still alive. The front line is both input and output: StepFrontLine
 * lowers it and ties it to one unit, while GetFrontLineX reads it as a movement limit and may push
 * it forward. The grant must be stored before SeedBattle reads its seed, and the stage root and
 * unit template must exist before the pool can grow.
 */
#include "battle/BattleManager.h"

#include <algorithm>

#include "battle/ArrowManager.h"
#include "battle/BattleCameraManager.h"
#include "battle/BattleMapManager.h"
#include "battle/BattleStageRules.h"
#include "battle/DamageNumManager.h"
#include "battle/EnemyDieDropItemManager.h"
#include "battle/Heron.h"
#include "core/Main.h"
#include "data/CharInvenData.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "stage/StageWindowManager.h"
#include "text/Parse.h"
#include "text/Split.h"

namespace game {

namespace {

constexpr float kFrontLineFallPerSecond = 1000;
constexpr float kBossSpeedGrowthPerSecond = 0.01f;
constexpr float kBossSpeedCap = 0.75f;

bool Alive(const Heron* unit) { return unit != nullptr && !unit->m_isDie; }

}  // namespace

// Enemy group 0 maps to slot 25 and enemy group 4 to 29; enemy group 5 would be 30 and gives -1.
// Callers must test for -1 before indexing a per-group array.
int BattleManager::GetGroupSlot(bool _isAlly, int _Group) {
    if (_Group < 0) return -1;
    const int slot = _isAlly ? _Group : _Group + kEnemyGroupSlotOffset;
    return slot < kGroupSlots ? slot : -1;
}

BattleManager::BattleManager() {
    m_AutoSkill.fill(true);
    m_AutoSkill[0] = false;
    m_PrincessCostumIndex.fill(-1);
}

BattleManager::~BattleManager() = default;

// The runtime is asked only once Awake has set m_InScene; before that the manager's own stream
// serves.
engine::Random& BattleManager::GameRandom() {
    if (m_InScene) return runtime().gameRandom();
    return m_OwnRandom;
}

// Must run after SetServerStageStartInfo, which overwrites the counted seed with the grant's,
// possibly 0. The seed actually used is written back here before the stream restarts from it.
void BattleManager::SeedBattle() {
    engine::Random& random = GameRandom();
    std::uint32_t seed = m_ServerStageStartInfo ? m_ServerStageStartInfo->m_BattleSeed : 0;
    if (seed == 0) {
        seed = static_cast<std::uint32_t>(random.engine()());
        if (seed == 0) seed = 1;  // 0 stands for "not chosen yet"
    }
    m_ClientStageStartInfo.m_BattleSeed = seed;
    random.Seed(seed);
}

// The root and the template come first because CreatePooledUnit gives null without them. Each
// GetEmptySlot call marks its unit as used, so the next call has to make another; ClearPools then
// disables the whole batch.
void BattleManager::Awake() {
    m_InScene = true;
    if (m_StageRoot == nullptr) m_StageRoot = gameObject().CreateChild("StageRoot");
    if (m_HeronPrefab == nullptr) BuildHeronPrefab();
    for (int i = 0; i < kStartPoolSize; ++i) GetEmptySlot();
    ClearPools();
}

void BattleManager::Start() {
    for (Heron* unit : m_UnitList) HangHPBar(*unit);
}

void BattleManager::Update() {
    // The sum is capped after adding, so from 0 the bonus reaches 0.75 after 75 seconds and stays
    // there until Reset.
    m_NewStageBossAttackAniSpeedAdd =
        std::min(kBossSpeedCap, m_NewStageBossAttackAniSpeedAdd + runtime().time().deltaTime * kBossSpeedGrowthPerSecond);
}

// ---- Set-up and reset ----

void BattleManager::ResetGroupInfo() {
    m_AllyGroupCnt = 1;
    // Twenty entries cover groups 0 to 4, which includes the groups 0 to 3 that SetGroupInfo can
    // fill.
    for (int i = 0; i < 20; ++i) {
        m_AllyCharsList[i].reset();
        m_EnemyCharsList[i].reset();
    }
    for (int slot = 0; slot < kGroupSlots; ++slot) {
        m_GroupUserName[slot].clear();
        m_GroupUserBattleRating[slot] = 0;
        m_PrincessCostumIndex[slot] = -1;
        m_PrinceATKLevel[slot] = 0;
        m_PrinceHPLevel[slot] = 0;
    }
    if (const UserData* user = Main::m_UserData) {
        m_GroupUserName[0] = user->m_UserInfo.m_NickName;
        m_GroupUserBattleRating[0] = user->m_UserInfo.m_BattleRating;
        m_PrinceATKLevel[0] = user->m_PrinceATKLevel;
        m_PrinceHPLevel[0] = user->m_PrinceHPLevel;
    }
    if (const CharacterManager* heroes = Main::m_CharacterManager) {
        m_PrincessCostumIndex[0] = heroes->m_CurPrincessCostumIndex;
        // The player's entries share the records of the character manager, while SetGroupInfo
        // stores copies. A change made through these entries therefore reaches the player's own
        // heroes.
        for (int i = 0; i < 4; ++i) m_AllyCharsList[i] = heroes->m_MYChars[i];
    }
    // Every group but the player's starts clean: the last opponent's dress,
    // equipment and owned items must not carry over to the monsters of the
    // next battle (they read enemy group 0's buffs).
    for (int slot = 1; slot < kGroupSlots; ++slot) m_CharBuffState[slot].Clear();
    GameTableManager* tables = Main::m_GameTableManager;
    if (tables == nullptr) return;
    // One walk of the dress table clears every other group's owned mark of a row.
    static_assert(kGroupSlots <= MaterialMixTable::kOwnerSlots);
    // The fill starts at entry 1, so the player's own mark in entry 0 survives.
    for (auto& row : tables->m_MIX)
        if (row) std::fill(row->m_isHave.begin() + 1, row->m_isHave.begin() + kGroupSlots, 0);
}

// Groups outside 0 to 3 are ignored without a sign to the caller. The group count becomes this
// group plus one, so a side's groups should be filled in ascending order: group 2 after group 1
// gives 3, the reverse gives 2.
void BattleManager::SetGroupInfo(bool _isAlly, int _Group, const std::array<Record, 4>& _Chars,
                                 int _PrincessCostumIndex, const std::string& _UserName, int _BattleRating,
                                 const std::string& _ArtifactState, int _PrinceATKLevel, int _PrinceHPLevel) {
    if (_Group < 0 || _Group > 3) return;
    const int slot = GetGroupSlot(_isAlly, _Group);
    m_GroupUserName[slot] = _UserName;
    m_GroupUserBattleRating[slot] = _BattleRating;
    m_PrincessCostumIndex[slot] = _PrincessCostumIndex;
    m_PrinceATKLevel[slot] = _PrinceATKLevel;
    m_PrinceHPLevel[slot] = _PrinceHPLevel;
    SetArtifactState(_isAlly, _Group, _ArtifactState);
    auto& list = _isAlly ? m_AllyCharsList : m_EnemyCharsList;
    // Each record is copied, so later changes to the caller's record don't reach the battle. A
    // null record empties its entry; hero 1 of group 2 lands at entry 9.
    for (int i = 0; i < 4; ++i)
        list[4 * _Group + i] = _Chars[i] ? std::make_shared<CharInvenData>(*_Chars[i]) : nullptr;
    (_isAlly ? m_AllyGroupCnt : m_EnemyGroupCnt) = _Group + 1;
}

// A null grant changes nothing and leaves the earlier record and counters in place. Otherwise the
// counters restart from zero, while stage, boss HP and seed are taken from the grant.
void BattleManager::SetServerStageStartInfo(std::shared_ptr<ServerStageStartInfo> _Info) {
    if (!_Info) return;
    m_ServerStageStartInfo = std::move(_Info);
    ServerStageStartInfo& counted = m_ClientStageStartInfo;
    counted.m_StageIndex = m_ServerStageStartInfo->m_StageIndex;
    counted.m_isClear = 0;
    counted.m_ExpValue = 0;
    counted.m_DropCoinCnt = 0;
    counted.m_ItemDropCnt.assign(4, 0);
    counted.m_TotalAttackValue = 0;
    counted.m_ReportAttackValue = 0;
    counted.m_PlayStartTime = m_InScene ? static_cast<float>(runtime().time().time) : 0.0f;
    counted.m_RaidBossMaxHP = m_ServerStageStartInfo->m_RaidBossMaxHP;
    counted.m_BattleSeed = m_ServerStageStartInfo->m_BattleSeed;
    if (Main::m_UserData && Main::m_UserData->m_InGamePlusGoldController)
        Main::m_UserData->m_InGamePlusGoldController->SetValue(0);
}

Heron* BattleManager::AddChar(CharInvenData* _pCharInvenData, bool _isAlly, int _Group, int _ArrayIndex,
                              bool _isEndLine) {
    // All arguments are checked before the pool is touched, so a refused call doesn't leave a unit
    // marked as used.
    if (_pCharInvenData == nullptr || _pCharInvenData->pCHT == nullptr) return nullptr;
    if (GetGroupSlot(_isAlly, _Group) < 0 || _ArrayIndex < 0) return nullptr;
    Heron* unit = GetEmptySlot();
    if (unit == nullptr) return nullptr;
    unit->Init(_pCharInvenData, _isAlly, _Group, _ArrayIndex, _isEndLine);
    // Told after Init, so the record sees the unit as set up for this battle and not as its
    // previous use left it.
    m_EnemyFallRecord.Spawned(*unit);
    return unit;
}

// Takes the first free unit in pool order and creates one only when none is free. The unit comes
// back enabled and marked as used but not initialised; AddChar does that.
Heron* BattleManager::GetEmptySlot() {
    for (Heron* unit : m_UnitList) {
        if (unit->m_isUse) continue;
        unit->m_isUse = true;
        unit->gameObject().SetActive(true);
        unit->Enable();
        return unit;
    }
    Heron* unit = CreatePooledUnit();
    if (unit == nullptr) return nullptr;
    unit->m_isUse = true;
    unit->gameObject().SetActive(true);
    unit->Enable();
    // Growth may move the list's storage, so code that walks m_UnitList must not add units inside
    // its loop.
    m_UnitList.push_back(unit);
    return unit;
}

// The template stays inactive below the manager: it never takes part in a battle.
void BattleManager::BuildHeronPrefab() {
    engine::Resources& resources = runtime().resources();
    // Registered once per name, so a prefab already known to the resources is used as it is.
    if (!resources.Exists(Heron::kPrefabName)) resources.RegisterPrefab(Heron::kPrefabName, &Heron::BuildTemplate);
    m_HeronPrefab = resources.Instantiate(Heron::kPrefabName, &gameObject());
    if (m_HeronPrefab != nullptr) m_HeronPrefab->SetActive(false);
}

// Gives null when the root or template is missing or the clone has no Heron, and the pool then
// doesn't grow. The caller marks the unit as used and adds it to the list.
Heron* BattleManager::CreatePooledUnit() {
    if (m_StageRoot == nullptr || m_HeronPrefab == nullptr) return nullptr;
    engine::SceneObject* clone = runtime().resources().Instantiate(*m_HeronPrefab, m_StageRoot);
    Heron* unit = clone != nullptr ? clone->GetComponent<Heron>() : nullptr;
    if (unit == nullptr) return nullptr;
    unit->gameObject().SetLayerRecursively(Heron::kGroundLayer);
    HangHPBar(*unit);
    return unit;
}

// Safe to repeat: a bar already under the root is left alone. Without a screen the bar stays where
// it is, and Start tries again for the units made by then.
void BattleManager::HangHPBar(Heron& _Unit) {
    const StageWindowManager* screen = Main::m_StageWindowManager;
    engine::SceneObject* root = screen != nullptr ? screen->m_HeronHPGUIRoot : nullptr;
    engine::SceneObject* bar = _Unit.m_HPBarRoot;
    if (root == nullptr || bar == nullptr || bar->parent() == root) return;
    bar->SetParent(root);
    bar->SetLayerRecursively(Heron::kHPBarLayer);
    // Local scale and rotation are relative to the parent, so they are set after the move.
    bar->transform().localScale = engine::Vector3::One();
    bar->transform().localEulerAngles = engine::Vector3::Zero();
}

// Clears what the battle built up but keeps names, hero lists and group buffs, which belong to
// ResetGroupInfo. The front-line pointer is dropped because its unit goes back to the pool and may
// return in another role.
void BattleManager::Reset() {
    m_Front.fill(0);
    m_NewStageBossAttackAniSpeedAdd = 0;
    if (Main::m_BattleMapManager) Main::m_BattleMapManager->ClearRaidPosition();
    m_fCurAllyFrontLine = 0;
    m_CurFrontLineHeron = nullptr;
    OffAllPrincessSkill();
    ClearPools();
    m_EnemyFallRecord.Clear();
}

// Units are disabled, not removed, so the list keeps its order and its objects for the next
// battle. The other managers are optional.
void BattleManager::ClearPools() {
    for (Heron* unit : m_UnitList) unit->Disable();
    if (Main::m_ArrowManager) Main::m_ArrowManager->Clear();
    if (Main::m_DamageNumManager) Main::m_DamageNumManager->Clear();
    if (Main::m_EnemyDieDropItemManager) Main::m_EnemyDieDropItemManager->Clear();
}

void BattleManager::StageEnd() {
    for (Heron* unit : m_UnitList)
        if (unit->m_isUse && Alive(unit)) unit->SetState(HeronState::Idle);
}

// ---- Side-wide queries and commands ----

void BattleManager::SetArmyState(bool _isAlly, HeronState _State) {
    for (Heron* unit : m_UnitList) {
        if (!Alive(unit) || unit->m_isAlly != _isAlly) continue;
        unit->SetState(_State);
        // Set after the state change, so the run animation is the last one requested.
        if (_State == HeronState::Battle) unit->SetAnimation("run", false);
    }
}

void BattleManager::SetAllDie(bool _isAlly) {
    for (Heron* unit : m_UnitList)
        if (Alive(unit) && unit->m_isAlly == _isAlly) unit->SetState(HeronState::Die);
}

// A side without live units counts as ready.
bool BattleManager::isAllReady(bool _isAlly) const {
    for (const Heron* unit : m_UnitList)
        if (Alive(unit) && unit->m_isAlly == _isAlly && unit->m_CurState != HeronState::Idle) return false;
    return true;
}

int BattleManager::GetAliveCnt(bool _isAlly) const {
    int count = 0;
    for (const Heron* unit : m_UnitList)
        if (Alive(unit) && unit->m_isAlly == _isAlly) ++count;
    return count;
}

bool BattleManager::isAliveGroup(bool _isAlly) const {
    // In this stage type a side stands or falls with its group 0: it is reported gone even while
    // units of its group 1 live.
    const bool onlyGroup0 = BattleStageRules::isAzitType();
    for (const Heron* unit : m_UnitList)
        if (Alive(unit) && unit->m_isAlly == _isAlly && (!onlyGroup0 || unit->m_iGroup == 0)) return true;
    return false;
}

float BattleManager::GetFrontLineX(Heron& _Heron) {
    const float a = BattleStageRules::Type() == StageType::PVP ? 0.4f : 0.2f;
    float b = _Heron.m_isAlly ? m_fCurAllyFrontLine + 3 : m_fCurAllyFrontLine - 3;
    float c = a;
    // The gap sorts the army types into ranks: 0.2 by default, 0.4 for magicians, 0.6 for archers
    // and 0.8 for healers, all doubled in PVP.
    switch (_Heron.m_ArmyType) {
        case ArmyType::Archer: c = 3 * a; break;
        case ArmyType::Magician: c = 2 * a; break;
        case ArmyType::Healer: c = 4 * a; break;
        default: break;
    }
    const bool selfAlly = _Heron.m_isAlly;
    const bool selfPrince = _Heron.m_ArmyType == ArmyType::Prince;
    for (const Heron* unit : m_UnitList) {
        if (!Alive(unit)) continue;
        // Besides all opponents, a unit's own prince limits it too, so other units stay behind
        // him; a prince is not held back by himself.
        const bool counts = unit->m_isAlly != selfAlly || (!selfPrince && unit->m_ArmyType == ArmyType::Prince);
        if (!counts) continue;
        // Read in place: Heron::LocalPosition is out of line, and this walk is hot.
        const float x = unit->gameObject().transform().localPosition.x;
        b = selfAlly ? std::min(b, x) : std::max(b, x);
    }
    if (!selfAlly) return b + c;
    const float own = _Heron.gameObject().transform().localPosition.x;
    // The first ally to pass the line becomes the front-line unit; a tie keeps the current one.
    if (own > m_fCurAllyFrontLine) {
        m_fCurAllyFrontLine = own;
        m_CurFrontLineHeron = &_Heron;
    }
    return b - c;
}

void BattleManager::UpdateFrontXAllyHeron() {
    const float start = m_fCurAllyFrontLine;
    for (Heron* unit : m_UnitList) {
        if (!Alive(unit) || !unit->m_isAlly) continue;
        const float x = GetFrontLineX(*unit);
        // Compares the unit's advance limit, not its position. The line goes back to its value at
        // entry, and the next StepFrontLine raises it to the chosen unit's own position. When
        // several units qualify, the last in pool order is kept.
        if (x > m_fCurAllyFrontLine) {
            m_fCurAllyFrontLine = start;
            m_CurFrontLineHeron = unit;
        }
    }
}

void BattleManager::StepFrontLine(float _DeltaTime) {
    // The fall lets the line move back as well as forward. With the line at 10 and its unit pushed
    // back to 9.5, a frame of 0.02 s drops the line to -10 and the follow step below lifts it to
    // 9.5.
    m_fCurAllyFrontLine -= _DeltaTime * kFrontLineFallPerSecond;
    if (m_CurFrontLineHeron == nullptr) return;
    if (m_CurFrontLineHeron->m_isDie) {
        UpdateFrontXAllyHeron();
    } else if (m_CurFrontLineHeron->LocalPosition().x > m_fCurAllyFrontLine) {
        m_fCurAllyFrontLine = m_CurFrontLineHeron->LocalPosition().x;
        if (Main::m_BattleCameraManager) Main::m_BattleCameraManager->m_SmoothFollow.targetHeron = m_CurFrontLineHeron;
    }
}

// Entries that are not numbers are skipped but still count as positions: 9 in "7,x,9" gives 2. The
// first match wins, and -1 means none.
int BattleManager::GetSelectCurCharSortIndex(int _UniqueIndex, const std::string& _SelectCharList) {
    const std::vector<std::string_view> items = text::SplitViews(_SelectCharList, ',');
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::int32_t value = 0;
        if (!items[i].empty() && text::TryParse(items[i], value) && value == _UniqueIndex) return static_cast<int>(i);
    }
    return -1;
}

// This draw advances the stream that decides the battle, so moving the call relative to SeedBattle
// changes what a seed replays.
int BattleManager::RandomMapIndex() { return GameRandom().Range(1, 12); }

}  // namespace game
