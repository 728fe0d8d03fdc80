// Kill rewards of BattleManager: each killed monster pays a share of the
// run's granted gold and experience, the run's item drops spread over the
// monsters by chance with the rest from the end-line boss, and the damage
// totals of boss fights.  Counts go into the counted record and never pass
// what the server granted.

#include <cstdlib>

#include "battle/BattleManager.h"
#include "battle/BattleScreenLink.h"
#include "battle/BattleStageRules.h"
#include "battle/EnemyDieDropItemManager.h"
#include "battle/Heron.h"
#include "core/Main.h"
#include "data/CellParsers.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/StageRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "activities/QuestWindow.h"
#include "stage/Stage.h"

namespace game {

namespace {

constexpr int kDropKinds = 4;

// The number of monsters of the current stage (end-line boss included), or
// 0 when the stage has no monster group row.
int StageMonsterCount() {
    GameTableManager* tables = Main::m_GameTableManager;
    if (tables == nullptr) return 0;
    const MonsterGroupTable* group = tables->Find_MGT_Table(BattleStageRules::StageRow().m_iMGT_Index);
    return group ? group->m_MonsterCnt : 0;
}

int GrantedCount(const std::shared_ptr<ServerStageStartInfo>& grant, int kind) {
    if (!grant || kind >= static_cast<int>(grant->m_ItemDropCnt.size())) return 0;
    return grant->m_ItemDropCnt[kind];
}

}  // namespace

void BattleManager::KillMonster(Heron& _Monster) {
    ServerStageStartInfo& counted = m_ClientStageStartInfo;
    counted.m_DropCoinCnt = CellParsers::ClampToInt(static_cast<std::int64_t>(counted.m_DropCoinCnt) +
                                                    GetPerMonsterDropGold(_Monster));
    if (Main::m_UserData && Main::m_UserData->m_InGamePlusGoldController)
        Main::m_UserData->m_InGamePlusGoldController->SetValue(counted.m_DropCoinCnt);
    counted.m_ExpValue =
        CellParsers::ClampToInt(static_cast<std::int64_t>(counted.m_ExpValue) + GetPerMonsterDropExp(_Monster));
    DropItem(_Monster);
}

// Half of the gold is spread evenly over the ordinary monsters; the boss pays
// the rest.  A group of one monster (or none) has no ordinary share: its boss
// pays the whole grant and an ordinary monster nothing.
int BattleManager::GetPerMonsterDropGold(const Heron& _Monster) const {
    const int count = StageMonsterCount();
    if (count <= 0 || !m_ServerStageStartInfo) return 0;
    const std::int64_t granted = m_ServerStageStartInfo->m_DropCoinCnt;
    const std::int64_t share =
        count > 1 ? static_cast<std::int64_t>(0.5f * static_cast<float>(granted) / static_cast<float>(count - 1)) : 0;
    if (!_Monster.m_CharStateValue.m_isEndLineBoss) return CellParsers::ClampToInt(share);
    return CellParsers::ClampToInt(granted - share * (count - 1));
}

int BattleManager::GetPerMonsterDropExp(const Heron& _Monster) const {
    const int count = StageMonsterCount();
    if (count <= 0 || !m_ServerStageStartInfo) return 0;
    const std::int64_t granted = m_ServerStageStartInfo->m_ExpValue;
    const auto half = static_cast<std::int64_t>(0.5f * static_cast<float>(granted));
    if (_Monster.m_CharStateValue.m_isEndLineBoss) return CellParsers::ClampToInt(half);
    if (count == 1) return CellParsers::ClampToInt(granted - half);
    return CellParsers::ClampToInt((granted - half) / (count - 1));
}

void BattleManager::DropItem(Heron& _Monster) {
    const bool boss = _Monster.m_CharStateValue.m_isEndLineBoss;
    ServerStageStartInfo& counted = m_ClientStageStartInfo;
    if (boss) {
        counted.m_isClear = 1;
        SetAllDie(false);
    }
    StageStateTable* row = Main::m_Stage ? Main::m_Stage->m_CurStageTable : nullptr;
    if (row != nullptr) {
        row->m_DropItemIndex[2] = Main::m_QuestWindow ? Main::m_QuestWindow->GetStageDropMITIndex(row->m_Floor) : -1;
        row->m_DropItemIndex[3] = -1;
    }
    const engine::Vector3 at = _Monster.gameObject().worldPosition();
    EnemyDieDropItemManager* drops = Main::m_EnemyDieDropItemManager;
    if (counted.m_ItemDropCnt.size() < kDropKinds) counted.m_ItemDropCnt.resize(kDropKinds, 0);
    for (int kind = 0; kind < kDropKinds; ++kind) {
        const int granted = GrantedCount(m_ServerStageStartInfo, kind);
        int& dropped = counted.m_ItemDropCnt[kind];
        // A kind with nothing left drops nothing and shows nothing.
        if (granted - dropped <= 0) continue;
        const int material = row ? row->m_DropItemIndex[kind] : -1;
        if (boss) {
            while (dropped < granted) {
                if (drops) drops->CreateEnemyDieDropItem(DropItemType::ITEM, material, at);
                ++dropped;
            }
        } else {
            const int tries = granted / 5 + 1;
            for (int t = 0; t < tries; ++t) {
                if (GameRandom().Range(1, 20) <= 9 && dropped < granted) {
                    if (drops) drops->CreateEnemyDieDropItem(DropItemType::ITEM, material, at);
                    ++dropped;
                }
            }
        }
        if (kind == 0 && Main::m_GameTableManager)
            if (MaterialItemTable* item = Main::m_GameTableManager->Find_MIT_Table(material))
                BattleScreenLink::ShowObtainItem(item);
    }
    if (boss && BattleStageRules::Type() == StageType::Normal && drops)
        drops->CreateEnemyDieDropItem(DropItemType::Ruby, 1, at);
}

void BattleManager::AddRaidTotalAttackValue(int _Damage) {
    const std::int64_t amount = std::llabs(static_cast<long long>(_Damage));
    m_ClientStageStartInfo.m_TotalAttackValue += amount;
    m_ClientStageStartInfo.m_ReportAttackValue += amount;
    BattleScreenLink::UpdateRaidDamageLabel(m_ClientStageStartInfo.m_TotalAttackValue);
}

int BattleManager::CalculateStageBonusValue(int /*_MonsterLevel*/) const { return 0; }

}  // namespace game
