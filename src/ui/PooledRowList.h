#pragma once
// A scrolling list of pooled rows, as the list windows use it: the scroll view (its
// object also carries the clipping panel), the grid, the hidden row template
// and the pool of rows cloned from it.  A rebuild frees every row, takes one
// per item, repositions the grid and arms the delayed re-lay (0.1 s), which the
// window's frame step runs down.

#include "engine/SceneObject.h"
#include "widgets/ListRelayout.h"
#include "widgets/PooledList.h"

namespace widgets {
class Grid;
class Panel;
class ScrollView;
}  // namespace widgets

namespace game {

class Vesk_IDManager;

class PooledRowList {
public:
    // Binds the widgets by UI id and hides the row template.
    void Bind(const Vesk_IDManager& ids, int scrollViewId, int gridId, int templateId);

    // Frees and hides every row.
    void Begin() { m_pool.FreeAll(); }
    // A free row (reused or cloned) carrying T, shown; null without a template.
    template <class T>
    T* Take() {
        return m_pool.TakeRow<T>();
    }
    static constexpr float kRelayoutSeconds = 0.1f;
    // Lays the grid out again and arms the delayed re-lay (a list that shows
    // long after it is filled arms it longer).
    void End(float relayoutSeconds = kRelayoutSeconds);
    // Lays the grid out again alone.
    void Reposition();
    // Arms the delayed re-lay alone.
    void ArmRelayout(float relayoutSeconds = kRelayoutSeconds);
    // The window's frame step.
    void Tick(float deltaTime);

    const widgets::PooledList& pool() const { return m_pool; }
    const widgets::ListRelayout& relayout() const { return m_relayout; }

    widgets::ScrollView* m_UIScrollView = nullptr;
    widgets::Panel* m_UIScrollViewPanel = nullptr;
    widgets::Grid* m_Grid = nullptr;
    engine::SceneObject* m_SlotPrefab = nullptr;

    // Builds the scroll view, grid and row template (from the named prefab)
    // under the panel, with their UI ids; returns the scroll view.
    static widgets::ScrollView* BuildWidgets(engine::SceneObject& panel, int scrollViewId, int gridId, int templateId,
                             const char* rowPrefab);

private:
    widgets::PooledList m_pool;
    widgets::ListRelayout m_relayout;
};

}  // namespace game
