#pragma once
// Rows of the stage tables: world-map areas (WMT), stages and talk scripts (SST),
// monster groups (MGT) and mines (MIE).

#include <array>
#include <string>
#include <vector>

#include "data/LangTexts.h"

namespace game {

class TableCells;

// WMT: a world-map area; its index is floor / 10.
struct WorldMapTable {
    void Read(TableCells& cells);

    int m_Index = 0;
    LangTexts m_Name;
    int m_EnterMinLevel = 0;
    int m_NeedTicketCnt = 0;
    int m_Diff = 0;
    int m_UseMGTIndex = 0;
    int m_UseMapIndex = 0;
    int m_EnterMaxLevel = 0;  // next area's minimum level - 1; 250 for the last area
};

// Talk lines of one talk, one list per language column.
using LangTalk = std::array<std::vector<std::string>, 4>;

// SST: a stage, or a row that only carries a talk script.  Battle modes without
// a stage row build one with these defaults and set what they need.
struct StageStateTable {
    void Read(TableCells& cells);
    // Fills the values that come from the stage's area row (none: they stay unset).
    void DeriveFromArea(const WorldMapTable* area);
    // The intro talk's lines in the column of a language index (LanguageColumn).
    std::vector<std::string> IntroTalkIn(int language) const;

    int m_Floor = 0;
    int m_SecurityCode = 0;
    std::array<int, 4> m_DropItemIndex{};  // the table fills entries 0..2
    int m_iMonsterLevel = 0;               // -1 in the table: derived from the area
    int m_UseMapIndex = 0;                 // -1 in the table: the area's
    int m_iMGT_Index = 0;                  // -1 in the table: the area's
    int m_CustomBoss = -1;
    int m_CustomMap = -1;
    LangTalk StageIntroTalk;
    LangTalk StageEndTalk;
    LangTalk TutorialTalk;  // never filled

    int m_WMTCategory = 0;  // floor / 10
    int m_hurdleType = 0;
    int m_MapSubIndex = 0;  // floor % 10
    int m_DropSummonStoneGrade = 0;
    int m_NeedTicketCnt = 0;
    std::string m_StageName;
};

// One wave of a monster group.
struct MGTLine {
    bool m_isEndLine = false;          // the boss wave
    std::vector<int> m_MonsterIndexes;  // hero table indexes, in spawn order
};

// MGT: a monster group, up to five waves.
struct MonsterGroupTable {
    void Read(TableCells& cells);

    int m_iIndex = 0;
    std::string m_Name;
    std::vector<MGTLine> m_MonsterLines;
    int m_ActiveLineCnt = 0;
    int m_MonsterCnt = 0;
};

// MIE: a mine.
struct MineTable {
    void Read(TableCells& cells);

    int m_Index = 0;
    int m_iOpenStageIndex = 0;
    int m_iDefaultLevel = 0;
    int m_iMITIndex = 0;
    std::string m_MineName;

    // Run time, from server strings in table order.
    int m_iAddLevel = 0;
    double m_fMineStartTime = 0;  // server seconds; 0 = locked
};

}  // namespace game
