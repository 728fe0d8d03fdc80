#pragma once
// Rows of the conquest-war site tables, clan azit (AZT), union azit (UAZ), union
// raid (URT) and random raid (RRD), which share one column layout, and of the
// raid bosses (RBT).

#include <string>

#include "data/LangTexts.h"

namespace game {

class TableCells;

// The columns every site table shares, but the monster level, whose field name
// differs per table.
struct ConquestSiteRow {
    int m_Index = 0;
    int m_MITDropBonus = 0;
    int m_GoldDropBonus = 0;
    int m_ExpBonus = 0;
    LangTexts m_Name;
    int m_RewardRubyCnt = 0;

protected:
    // Reads the shared columns and returns the monster level of column 1.
    int ReadSite(TableCells& cells);
    // The union tables' reward: 9000 for site 6, else 300 per site number counted from 1.
    void SetUnionReward();
};

// AZT: a clan azit site.
struct AzitTable : ConquestSiteRow {
    void Read(TableCells& cells);

    int m_AzitMonsterLevel = 0;
    double m_MaxHP = 0;  // 10,000,000 once loaded

    // Run time.
    int m_RegClanCnt = 0;
    int m_CurOwnerClanIndex = 0;
    std::string m_CurOwnerClanName;
    std::string m_OldOwnerClanName;
    int m_CurOwnerUnionIndex = 0;
    std::string m_CurOwnerUnionName;
    std::string m_OldOwnerUnionName;
};

// UAZ: a union azit site.
struct UnionAzitTable : ConquestSiteRow {
    void Read(TableCells& cells);

    int m_UnionAzitMonsterLevel = 0;

    // Run time.
    int m_RegClanCnt = 0;
    int m_CurOwnerClanIndex = 0;
    std::string m_CurOwnerClanName;
    std::string m_OldOwnerClanName;
    int m_CurOwnerUnionIndex = 0;
    std::string m_CurOwnerUnionName;
    std::string m_OldOwnerUnionName;
};

// URT: a union raid site.
struct UnionRaidTable : ConquestSiteRow {
    void Read(TableCells& cells);

    int m_UnionRaidMonsterLevel = 0;

    // Run time.
    int m_RegUnionCnt = 0;
    int m_CurOwnerUnionIndex = 0;
    std::string m_CurOwnerUnionName;
    std::string m_OldOwnerUnionName;
};

// RRD: a random raid area.
struct RandomRaidTable : ConquestSiteRow {
    void Read(TableCells& cells);

    int m_RandomRaidMonsterLevel = 0;
    double m_MaxHP = 0;  // 50,000,000 once loaded

    // Run time.
    int m_RegUserCnt = 0;
    int m_CurOwnerUserIndex = 0;
    std::string m_CurOwnerUserName;
    std::string m_OldOwnerUserName;
};

// RBT: a raid boss.
struct RaidBossTable {
    void Read(TableCells& cells);

    int m_Index = 0;
    int m_BossLevel = 0;
    int m_RewardJewel = 0;
    int m_MapIndex = 0;
    int m_BossCHTIndex = 0;
    std::string m_BossImageFileName;
    LangTexts m_BossName;
    int m_NeedCouponCnt = 0;  // raid tickets per attack: index x 2 + 2

    // Run time.
    int m_isClear = 0;
};

}  // namespace game
