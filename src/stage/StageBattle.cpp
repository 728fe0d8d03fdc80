#include "stage/StageBattle.h"

#include <utility>

#include "battle/BattleManager.h"
#include "core/Main.h"
#include "core/PendingFeature.h"
#include "engine/Component.h"
#include "stage/ServerStageStartInfo.h"

namespace game {

namespace {

constexpr float kFrontLineFallPerSecond = 1000.0f;

}  // namespace

void StageBattle::Pending(const char* operation) const {
    if (m_reported.insert(operation).second)
        PendingFeature::Call(m_owner, std::string("BattleManager::") + operation);
}

void StageBattle::Reset() {
    if (Main::m_BattleManager != nullptr) Main::m_BattleManager->Reset();
    ResetFrontLine();
    m_Placed.clear();
    m_reported.clear();
}

void StageBattle::ResetGroupInfo() { Pending("ResetGroupInfo"); }

void StageBattle::SetServerStageStartInfo(std::shared_ptr<ServerStageStartInfo> _Info, float _Now) {
    BattleManager* battle = Main::m_BattleManager;
    if (battle == nullptr || !_Info) return;
    ServerStageStartInfo& counted = battle->m_ClientStageStartInfo;
    counted.m_ItemDropCnt.assign(4, 0);
    counted.m_DropCoinCnt = 0;
    counted.m_ExpValue = 0;
    counted.m_isClear = 0;
    counted.m_StageIndex = _Info->m_StageIndex;
    counted.m_TotalAttackValue = 0;
    counted.m_PlayStartTime = _Now;
    counted.m_RaidBossMaxHP = _Info->m_RaidBossMaxHP;
    counted.m_ReportAttackValue = 0;
    battle->m_ServerStageStartInfo = std::move(_Info);
}

void StageBattle::ClearCountedFlag() { SetCountedClear(0); }

void StageBattle::SetCountedClear(int _isClear) {
    if (Main::m_BattleManager != nullptr) Main::m_BattleManager->m_ClientStageStartInfo.m_isClear = _isClear;
}

int StageBattle::CountedClear() const {
    return Main::m_BattleManager != nullptr ? Main::m_BattleManager->m_ClientStageStartInfo.m_isClear : 0;
}

Heron* StageBattle::AddChar(const Record& _Record, bool, int, int, bool) {
    if (_Record != nullptr) m_Placed.push_back(_Record);
    Pending("AddChar");
    return nullptr;
}

bool StageBattle::isAliveGroup(bool) const {
    Pending("isAliveGroup");
    return false;
}

void StageBattle::SetArmyStateBattle() { Pending("SetArmyState"); }

void StageBattle::StageEnd() { Pending("StageEnd"); }

void StageBattle::StepFrontLine(float _dt) { m_FrontLine -= _dt * kFrontLineFallPerSecond; }

float StageBattle::FrontLine() const { return m_FrontLine; }

void StageBattle::ResetFrontLine() { m_FrontLine = 0; }

int StageBattle::AllyGroupCnt() const { return 1; }

int StageBattle::EnemyGroupCnt() const { return 1; }

StageBattle::Record StageBattle::AllyChar(int _Index) const {
    const CharacterManager* heroes = Main::m_CharacterManager;
    if (heroes == nullptr || _Index < 0 || _Index >= CharacterManager::kPartySlots) return nullptr;
    return heroes->m_MYChars[static_cast<std::size_t>(_Index)];
}

StageBattle::Record StageBattle::EnemyChar(int) const { return nullptr; }

std::string StageBattle::GroupUserName(int) const { return {}; }

bool StageBattle::RaidPositionPlaced() const { return true; }

void StageBattle::ClearCameraTarget() { Pending("camera follow target"); }

}  // namespace game
