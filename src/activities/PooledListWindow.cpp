/*
 * Supplies the scrolling list and lobby badge shared by windows built on pooled rows. The static
 * builders create the objects and tag them with ids, and the Bind methods later find them by those
 * same ids. After a rebuild FinishRebuild lays the rows out, and Update drives the delayed re-lay.
 */
#include "activities/PooledListWindow.h"

#include "core/WindowWidgets.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Grid.h"
#include "ui/LobbyBadge.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/ScrollBar.h"
#include "widgets/ScrollView.h"

namespace game {

widgets::Grid* PooledListWindow::BuildList(engine::SceneObject& panel, const ListIds& ids, const char* prefabName,
                                           engine::Resources::PrefabBuilder buildRow) {
    engine::SceneObject* view = WindowWidgets::Element(panel, "ScrollView", ids.scrollView);
    view->AddComponent<widgets::Panel>();
    widgets::ScrollView* scroll = view->AddComponent<widgets::ScrollView>();
    scroll->SetVerticalScrollBar(view->CreateChild("VerticalScrollBar")->AddComponent<widgets::ScrollBar>());
    engine::SceneObject* gridObject = WindowWidgets::Element(*view, "Grid", ids.grid);
    widgets::Grid* grid = gridObject->AddComponent<widgets::Grid>();
    grid->arrangement = widgets::Grid::Arrangement::Vertical;

    engine::Resources& resources = panel.runtime().resources();
    resources.RegisterPrefab(prefabName, std::move(buildRow));
    if (engine::SceneObject* rowTemplate = resources.Instantiate(prefabName, gridObject)) {
        // BindList finds the template by this id, so the id given here must be the one passed
        // there. The template stays inactive because it serves only as the source of clones.
        rowTemplate->AddComponent<Vesk_ID>(ids.slotPrefab);
        rowTemplate->SetActive(false);
    }
    return grid;
}

void PooledListWindow::BuildLobbyNotice(engine::SceneObject& windowObject, int rootId, int labelId) {
    engine::SceneObject* badge = WindowWidgets::Element(windowObject, "LobbyNoticeCntRoot", rootId);
    WindowWidgets::Widget<widgets::Label>(*badge, "LobbyNoticeCntLabel", labelId);
    badge->SetActive(false);
}

void PooledListWindow::BindList(const Vesk_IDManager& ids, const ListIds& listIds) {
    m_List.Bind(ids, listIds.scrollView, listIds.grid, listIds.slotPrefab);
}

// Both ids must match those given to BuildLobbyNotice.
void PooledListWindow::BindLobbyNotice(const Vesk_IDManager& ids, int rootId, int labelId) {
    m_LobbyNoticeCntLabelRoot = ids.FindObjectInID(rootId);
    m_LobbyNoticeCntLabel = ids.FindInID<widgets::Label>(labelId);
}

// Passing false suits a refresh that should not move the player's scroll position.
void PooledListWindow::FinishRebuild(bool armRelayout) {
    if (armRelayout) m_List.End();
    else m_List.Reposition();
}

void PooledListWindow::ShowLobbyNotice(int count) {
    LobbyBadge::Show(m_LobbyNoticeCntLabelRoot, m_LobbyNoticeCntLabel, count);
}

// The re-lay armed by End counts down on this frame time, so a derived window that overrides
// Update must call this one as well.
void PooledListWindow::Update() { m_List.Tick(runtime().time().deltaTime); }

}  // namespace game
