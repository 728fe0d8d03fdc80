/*
 * Builds area, stage, monster group and mine rows. A stage is filled in two steps: Read takes its
 * own line, then DeriveFromArea replaces the -1 cells and computes what depends on the area. The
 * area's m_EnterMaxLevel is not set by its Read, so it must be filled in before any stage is
 * derived from it.
 */
#include "data/StageRows.h"

#include <cstdint>

#include "data/CellParsers.h"
#include "data/TableCells.h"
#include "text/ToText.h"

namespace game {

void WorldMapTable::Read(TableCells& c) {
    m_Index = c.Int(0);
    m_Name = c.Texts(1);
    m_EnterMinLevel = c.Int(5);
    m_NeedTicketCnt = c.Int(6);
    m_Diff = c.Int(7);
    m_UseMGTIndex = c.Int(8);
    m_UseMapIndex = c.Int(9);
}

std::vector<std::string> StageStateTable::IntroTalkIn(int language) const {
    return InLanguage(StageIntroTalk, language);
}

void StageStateTable::Read(TableCells& c) {
    m_Floor = c.Int(0);
    m_SecurityCode = c.Int(1);
    for (int i = 0; i < 3; ++i) m_DropItemIndex[static_cast<std::size_t>(i)] = c.Int(2 + i);
    m_iMonsterLevel = c.Int(5);
    m_UseMapIndex = c.Int(6);
    m_iMGT_Index = c.Int(7);
    m_CustomBoss = c.Int(8);
    m_CustomMap = c.Int(9);
    for (int lang = 0; lang < 4; ++lang) {
        StageIntroTalk[static_cast<std::size_t>(lang)] = CellParsers::StringParser(c.Cell(10 + lang));
        StageEndTalk[static_cast<std::size_t>(lang)] = CellParsers::StringParser(c.Cell(14 + lang));
    }
    m_WMTCategory = m_Floor / 10;
    m_hurdleType = 0;
}

void StageStateTable::DeriveFromArea(const WorldMapTable* area) {
    // Without an area the -1 values stay and the stage name stays empty.
    if (area == nullptr) return;
    if (m_UseMapIndex == -1) m_UseMapIndex = area->m_UseMapIndex;
    if (m_iMGT_Index == -1) m_iMGT_Index = area->m_UseMGTIndex;
    m_MapSubIndex = m_Floor % 10;
    if (m_iMonsterLevel == -1) {
        // In single precision, as the level curve of the areas was tuned with it.
        const std::int64_t span = std::int64_t{area->m_EnterMaxLevel} + 1 - area->m_EnterMinLevel;
        // An area of levels 11 to 30 spans 20, so the step is 2 and the stage with sub-index 5
        // gets level 11 + 10 = 21.
        const float step = static_cast<float>(span) / 10.0f;
        m_iMonsterLevel = CellParsers::ClampToInt(
            std::int64_t{area->m_EnterMinLevel} + CellParsers::TruncateToInt(step * static_cast<float>(m_MapSubIndex)));
    }
    // Must follow the level step above, or a level of -1 would be used. Level 21 gives grade 2;
    // levels from 40 up give 4.
    m_DropSummonStoneGrade = m_iMonsterLevel / 10;
    if (m_DropSummonStoneGrade >= 4) m_DropSummonStoneGrade = 4;
    m_NeedTicketCnt = m_Floor >= 8006 ? 2 : 1;
    // "<area> - <stage>", both counted from 1.
    m_StageName = text::ToString(std::int64_t{m_Floor} / 10 + 1);
    m_StageName += " - ";
    m_StageName += text::ToString(std::int64_t{m_MapSubIndex} + 1);
}

void MonsterGroupTable::Read(TableCells& c) {
    m_iIndex = c.Int(0);
    m_Name = c.Text(1);
    m_ActiveLineCnt = 4;
    m_MonsterCnt = 0;
    // Waves are appended, so Read expects a fresh row.
    m_MonsterLines.reserve(5);
    for (int b = 0; b < 5; ++b) {
        std::vector<int> indexes = c.IntList(2 + b);
        // The first empty wave after the first one ends the group.
        if (b > 0 && indexes.empty()) {
            m_MonsterLines.back().m_isEndLine = true;
            m_ActiveLineCnt = b;
            return;
        }
        MGTLine line;
        line.m_isEndLine = (b == 4);
        // Counted before the move below, which takes the list's contents.
        m_MonsterCnt += static_cast<int>(indexes.size());
        line.m_MonsterIndexes = std::move(indexes);
        m_MonsterLines.push_back(std::move(line));
    }
    m_ActiveLineCnt = 5;
}

void MineTable::Read(TableCells& c) {
    m_Index = c.Int(0);
    m_iOpenStageIndex = c.Int(1);
    m_iDefaultLevel = c.Int(2);
    m_iMITIndex = c.Int(3);
    m_MineName = c.Text(4);
}

}  // namespace game
