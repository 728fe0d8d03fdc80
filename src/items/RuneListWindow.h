#pragma once
// The owned-rune list shared by the rune-making window (lines offered for
// extraction) and the rune-setting window (lines offered for equipping):
// runes in use with at least one copy, filtered by grade and ordered by grade
// (highest first in order 0, lowest first in order 1).

#include <vector>

#include "activities/PooledListWindow.h"
#include "items/RuneExplainSlot.h"

namespace game {

struct RuneTable;

enum class RuneFilterType : int { All = 0, High = 1, Middle = 2, Low = 3 };

class RuneListWindow : public PooledListWindow {
public:
    // The rows the list shows, in shown order.
    static std::vector<RuneTable*> SortedRunes(RuneFilterType filter, int sortType);

    void UpdateRuneList();
    void ClickShowAll() { SetFilter(RuneFilterType::All); }
    void ClickShowHigh() { SetFilter(RuneFilterType::High); }
    void ClickShowMiddle() { SetFilter(RuneFilterType::Middle); }
    void ClickSortLow() { SetFilter(RuneFilterType::Low); }
    void ClickSortHighLevel() { SetOrder(0); }
    void ClickSortLowLevel() { SetOrder(1); }

    std::vector<RuneTable*> m_SortingSource;
    RuneFilterType m_CurFilterType = RuneFilterType::All;
    int m_CurSortType = 0;

    GC_MESSAGES(PooledListWindow, engine::Method("ClickShowAll", &RuneListWindow::ClickShowAll),
                engine::Method("ClickShowHigh", &RuneListWindow::ClickShowHigh),
                engine::Method("ClickShowMiddle", &RuneListWindow::ClickShowMiddle),
                engine::Method("ClickSortLow", &RuneListWindow::ClickSortLow),
                engine::Method("ClickSortHighLevel", &RuneListWindow::ClickSortHighLevel),
                engine::Method("ClickSortLowLevel", &RuneListWindow::ClickSortLowLevel))

protected:
    // Builds the list with lines of the given type under the panel.
    static void BuildRuneList(engine::SceneObject& panel, const ListIds& ids, const char* prefabName, RuneExplainSlotType type);

private:
    void SetFilter(RuneFilterType filter);
    void SetOrder(int sortType);
};

}  // namespace game
