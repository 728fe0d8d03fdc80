/*
 * Builds, binds and lays out a scrolling list whose rows come from a pool. BuildWidgets creates
 * the objects with their ids, Bind finds them by those ids and sets up the pool, and a fill then
 * runs Begin, Take per item and End. Tick has to run every frame for the delayed re-lay to happen.
 */
#include "ui/PooledRowList.h"

#include "core/WindowWidgets.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "ui/Vesk_ID.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Grid.h"
#include "widgets/Panel.h"
#include "widgets/ScrollView.h"

namespace game {

void PooledRowList::Bind(const Vesk_IDManager& ids, int scrollViewId, int gridId, int templateId) {
    m_UIScrollView = ids.FindInID<widgets::ScrollView>(scrollViewId);
    // Same id as the scroll view: BuildWidgets puts both components on one object.
    m_UIScrollViewPanel = ids.FindInID<widgets::Panel>(scrollViewId);
    m_Grid = ids.FindInID<widgets::Grid>(gridId);
    m_SlotPrefab = ids.FindObjectInID(templateId);
    if (m_SlotPrefab != nullptr) m_SlotPrefab->SetActive(false);
    // The pool gets the template and the grid's object as parent, so Bind has to come before the
    // first Take.
    m_pool = widgets::PooledList(m_SlotPrefab, m_Grid != nullptr ? &m_Grid->gameObject() : nullptr);
}

void PooledRowList::End(float relayoutSeconds) {
    Reposition();
    ArmRelayout(relayoutSeconds);
}

void PooledRowList::Reposition() {
    if (m_Grid != nullptr) m_Grid->Reposition();
}

void PooledRowList::ArmRelayout(float relayoutSeconds) { m_relayout.Arm(relayoutSeconds); }

void PooledRowList::Tick(float deltaTime) { m_relayout.Tick(deltaTime, m_UIScrollViewPanel, m_UIScrollView); }

widgets::ScrollView* PooledRowList::BuildWidgets(engine::SceneObject& panel, int scrollViewId, int gridId,
                                                 int templateId, const char* rowPrefab) {
    engine::SceneObject* scroll = WindowWidgets::Element(panel, "ScrollView", scrollViewId);
    scroll->AddComponent<widgets::Panel>();
    widgets::ScrollView* view = scroll->AddComponent<widgets::ScrollView>();
    WindowWidgets::Widget<widgets::Grid>(*scroll, "Grid", gridId);
    // The template's id goes on the template alone: clones are rebuilt by the
    // prefab and carry no id.
    engine::SceneObject* row = panel.runtime().resources().Instantiate(rowPrefab, &panel);
    // The template sits under the panel, not the grid, and is hidden only by Bind.
    if (row != nullptr) row->AddComponent<Vesk_ID>(templateId);
    return view;
}

}  // namespace game
