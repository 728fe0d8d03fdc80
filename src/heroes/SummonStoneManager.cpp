/*
 * Parses a text of stone counts and writes them into the stone rows by position, then refreshes
 * the summon window.
 */
#include "heroes/SummonStoneManager.h"

#include <vector>

#include "core/Main.h"
#include "data/CellParsers.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "engine/Runtime.h"
#include "heroes/SummonWindowManager.h"

namespace game {

bool SummonStoneManager::LoadStatString(std::string_view _strState) {
    std::vector<int> counts;
    if (!CellParsers::DotSplit(counts, _strState)) {
        runtime().log().Warning("summon stone counts refused: a piece is not a number");
        return false;
    }
    GameTableManager* tables = Main::m_GameTableManager;
    // Without tables the text still counts as accepted.
    if (tables == nullptr) return true;
    // The text "3,0,5" sets rows 0, 1 and 2 to 3, 0 and 5; an index without a row is skipped.
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (SummonStoneTable* row = tables->Find_SUT_Table(static_cast<int>(i))) row->m_CurCnt = counts[i];
    // Every stone slot of the summon window shows the new counts.
    if (Main::m_SummonWindowManager) Main::m_SummonWindowManager->UpdateWindow();
    return true;
}

}  // namespace game
