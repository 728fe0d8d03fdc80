/*
 * Turns the rune table into the list lines a player sees. Every change of filter or order is
 * stored first and then leads to a full rebuild, which selects and sorts the rows, clears the old
 * lines and fills one line per rune. The list holds pointers into the table, so it owns no runes.
 */
#include "items/RuneListWindow.h"

#include <algorithm>

#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "widgets/Grid.h"

namespace game {

namespace {

bool Admits(RuneFilterType filter, int grade) {
    switch (filter) {
        case RuneFilterType::High: return grade == 3;
        case RuneFilterType::Middle: return grade == 2;
        case RuneFilterType::Low: return grade == 1;
        case RuneFilterType::All: return true;
    }
    // Reached only by a value outside the enum, which then filters nothing out.
    return true;
}

}  // namespace

void RuneListWindow::BuildRuneList(engine::SceneObject& panel, const ListIds& ids, const char* prefabName,
                                   RuneExplainSlotType type) {
    BuildList(panel, ids, prefabName, [type](engine::SceneObject& row) { RuneExplainSlot::Build(row, type); });
}

std::vector<RuneTable*> RuneListWindow::SortedRunes(RuneFilterType filter, int sortType) {
    std::vector<RuneTable*> runes;
    if (Main::m_GameTableManager == nullptr) return runes;
    for (auto& row : Main::m_GameTableManager->m_RNT)
        if (row && row->isUse != 0 && Admits(filter, row->RuneGrade) && row->m_CurCnt >= 1) runes.push_back(&*row);
    // Rows of one grade keep their table order.
    std::stable_sort(runes.begin(), runes.end(), [sortType](const RuneTable* a, const RuneTable* b) {
        // Strict comparisons make equal grades ties, as the sort requires. Grades 1, 3, 2 become
        // 1, 2, 3 in order 1 and 3, 2, 1 for any other value.
        return sortType == 1 ? a->RuneGrade < b->RuneGrade : a->RuneGrade > b->RuneGrade;
    });
    return runes;
}

void RuneListWindow::UpdateRuneList() {
    InitGUI();
    ClearList<RuneExplainSlot>();
    m_SortingSource = SortedRunes(m_CurFilterType, m_CurSortType);
    for (RuneTable* rune : m_SortingSource)
        if (RuneExplainSlot* line = GetEmptySlot<RuneExplainSlot>()) line->SetData(rune->m_iIndex);
    if (m_List.m_Grid) m_List.m_Grid->Reposition();
    // The derived windows fill the list before they set m_isVisible, so a first opening takes this
    // path.
    if (!m_isVisible) m_List.ArmRelayout();
}

void RuneListWindow::SetFilter(RuneFilterType filter) {
    m_CurFilterType = filter;
    UpdateRuneList();
}

void RuneListWindow::SetOrder(int sortType) {
    m_CurSortType = sortType;
    UpdateRuneList();
}

}  // namespace game
