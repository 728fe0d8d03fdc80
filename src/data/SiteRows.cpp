/*
 * Reads the conquest site and raid boss rows. The four site tables go through ReadSite for the
 * shared columns, then add their own level, hit points or reward.
 */
#include "data/SiteRows.h"

#include <cstdint>

#include "data/CellParsers.h"
#include "data/TableCells.h"

namespace game {

// The level is handed back because each table stores it in a field of its own.
int ConquestSiteRow::ReadSite(TableCells& c) {
    m_Index = c.Int(0);
    const int level = c.Int(1);
    m_MITDropBonus = c.Int(2);
    m_GoldDropBonus = c.Int(3);
    m_ExpBonus = c.Int(4);
    m_Name = c.Texts(5);
    return level;
}

void ConquestSiteRow::SetUnionReward() {
    // Needs m_Index, so ReadSite must run first. Site 0 gives 300 and site 5 gives 1800; the
    // 64-bit product is clamped instead of overflowing.
    m_RewardRubyCnt = m_Index == 6 ? 9000 : CellParsers::ClampToInt(std::int64_t{m_Index} * 300 + 300);
}

void AzitTable::Read(TableCells& c) {
    m_AzitMonsterLevel = ReadSite(c);
    m_MaxHP = 10000000;
}

void UnionAzitTable::Read(TableCells& c) {
    m_UnionAzitMonsterLevel = ReadSite(c);
    SetUnionReward();
}

void UnionRaidTable::Read(TableCells& c) {
    m_UnionRaidMonsterLevel = ReadSite(c);
    SetUnionReward();
}

void RandomRaidTable::Read(TableCells& c) {
    m_RandomRaidMonsterLevel = ReadSite(c);
    m_MaxHP = 50000000;
}

void RaidBossTable::Read(TableCells& c) {
    m_Index = c.Int(0);
    m_BossLevel = c.Int(1);
    m_RewardJewel = c.Int(2);
    m_MapIndex = c.Int(3);
    m_BossCHTIndex = c.Int(4);
    m_BossImageFileName = c.Text(5);
    m_BossName = c.Texts(6);
    m_NeedCouponCnt = CellParsers::ClampToInt(std::int64_t{m_Index} * 2 + 2);
}

}  // namespace game
