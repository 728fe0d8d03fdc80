/*
 * Forwards the room's requests to the battle, map and camera managers found through Main, checking
 * for null at each call so that a scene without them gives a no-op or an empty answer. The one
 * state kept here is the ownership of unit records: units hold plain pointers, so m_RowRecords and
 * m_Placed keep what they point at alive. A run begins with Reset, then units are added, and their
 * records last until the next Reset.
 */
#include "stage/StageBattle.h"

#include <utility>

#include "battle/BattleCameraManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleMapManager.h"
#include "battle/Heron.h"
#include "core/Main.h"
#include "stage/ServerStageStartInfo.h"

namespace game {

namespace {

// Enough for every unit of a battle without growing again.
constexpr std::size_t kPlacedReserve = 128;

}  // namespace

// Looked up afresh on each call and not cached, so a manager that appears or goes away between two
// calls is noticed.
BattleManager* StageBattle::Battle() { return Main::m_BattleManager; }

void StageBattle::Reset() {
    // The battle lets go of its units first; releasing the records before this would leave those
    // units pointing at freed memory.
    if (BattleManager* battle = Battle()) battle->Reset();
    m_RowRecords.Clear();
    m_Placed.clear();
    // Clearing a vector keeps its capacity, so this allocates on the first Reset and normally does
    // nothing later. Going past the reserve is harmless: the vector grows, but the records
    // themselves do not move.
    m_Placed.reserve(kPlacedReserve);
}

void StageBattle::ResetGroupInfo() {
    if (BattleManager* battle = Battle()) battle->ResetGroupInfo();
}

void StageBattle::SetServerStageStartInfo(std::shared_ptr<ServerStageStartInfo> _Info) {
    // With no battle manager the record is not kept for later; this call's share of it ends on
    // return.
    if (BattleManager* battle = Battle()) battle->SetServerStageStartInfo(std::move(_Info));
}

void StageBattle::SeedBattle() {
    if (BattleManager* battle = Battle()) battle->SeedBattle();
}

void StageBattle::ClearCountedFlag() { SetCountedClear(0); }

void StageBattle::SetCountedClear(int _isClear) {
    if (BattleManager* battle = Battle()) battle->m_ClientStageStartInfo.m_isClear = _isClear;
}

// 0 is also what ClearCountedFlag stores, so a caller cannot tell a missing battle from a run not
// yet counted.
int StageBattle::CountedClear() const {
    const BattleManager* battle = Battle();
    return battle != nullptr ? battle->m_ClientStageStartInfo.m_isClear : 0;
}

CharInvenData* StageBattle::RowRecord(int _CharIndex) { return m_RowRecords.Make(_CharIndex); }

// Takes no ownership: the record must outlive the unit, as one from RowRecord does until Reset. A
// null record, such as an unknown hero row gives, places nothing and returns null.
Heron* StageBattle::AddChar(CharInvenData* _Record, bool _isAlly, int _Group, int _Pos, bool _isEndLine) {
    BattleManager* battle = Battle();
    if (battle == nullptr || _Record == nullptr) return nullptr;
    return battle->AddChar(_Record, _isAlly, _Group, _Pos, _isEndLine);
}

Heron* StageBattle::AddChar(const Record& _Record, bool _isAlly, int _Group, int _Pos, bool _isEndLine) {
    if (_Record == nullptr) return nullptr;
    // The unit points at the record: it stays alive until the battle is reset,
    // whatever happens to the hero lists meanwhile.
    m_Placed.push_back(_Record);
    return AddChar(_Record.get(), _isAlly, _Group, _Pos, _isEndLine);
}

// Without a battle both sides answer false, the same as a side with nobody left alive.
bool StageBattle::isAliveGroup(bool _isAlly) const {
    const BattleManager* battle = Battle();
    return battle != nullptr && battle->isAliveGroup(_isAlly);
}

void StageBattle::SetArmyStateBattle() {
    BattleManager* battle = Battle();
    if (battle == nullptr) return;
    battle->SetArmyState(true, HeronState::Battle);
    battle->SetArmyState(false, HeronState::Battle);
}

void StageBattle::StageEnd() {
    if (BattleManager* battle = Battle()) battle->StageEnd();
}

void StageBattle::StepFrontLine(float _dt) {
    if (BattleManager* battle = Battle()) battle->StepFrontLine(_dt);
}

float StageBattle::FrontLine() const {
    const BattleManager* battle = Battle();
    return battle != nullptr ? battle->m_fCurAllyFrontLine : 0.0f;
}

int StageBattle::AllyGroupCnt() const {
    const BattleManager* battle = Battle();
    return battle != nullptr ? battle->m_AllyGroupCnt : 0;
}

int StageBattle::EnemyGroupCnt() const {
    const BattleManager* battle = Battle();
    return battle != nullptr ? battle->m_EnemyGroupCnt : 0;
}

StageBattle::Record StageBattle::AllyChar(int _Index) const {
    const BattleManager* battle = Battle();
    // The range is checked while the index is still signed; cast first, -1 would become a huge
    // position. Group 2, place 3 is entry 4 * 2 + 3 = 11.
    if (battle == nullptr || _Index < 0 || _Index >= BattleManager::kHeroListSize) return nullptr;
    return battle->m_AllyCharsList[static_cast<std::size_t>(_Index)];
}

StageBattle::Record StageBattle::EnemyChar(int _Index) const {
    const BattleManager* battle = Battle();
    if (battle == nullptr || _Index < 0 || _Index >= BattleManager::kHeroListSize) return nullptr;
    return battle->m_EnemyCharsList[static_cast<std::size_t>(_Index)];
}

std::string StageBattle::GroupUserName(bool _isAlly, int _Group) const {
    const BattleManager* battle = Battle();
    const int slot = BattleManager::GetGroupSlot(_isAlly, _Group);
    // A negative slot means the group has no place in the name list, so the name is empty.
    if (battle == nullptr || slot < 0) return {};
    return battle->m_GroupUserName[static_cast<std::size_t>(slot)];
}

bool StageBattle::RaidPositionPlaced() const {
    const BattleMapManager* map = Main::m_BattleMapManager;
    return map != nullptr && map->m_RaidPosition != nullptr;
}

void StageBattle::ClearCameraTarget() {
    if (BattleCameraManager* camera = Main::m_BattleCameraManager) camera->m_SmoothFollow.targetHeron = nullptr;
}

}  // namespace game
