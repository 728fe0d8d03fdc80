#include "activities/PooledListWindow.h"

#include "core/WindowWidgets.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Grid.h"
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
    m_UIScrollViewPanel = ids.FindInID<widgets::Panel>(listIds.scrollView);
    m_UIScrollView = ids.FindInID<widgets::ScrollView>(listIds.scrollView);
    m_Grid = ids.FindInID<widgets::Grid>(listIds.grid);
    m_SlotPrefab = ids.FindObjectInID(listIds.slotPrefab);
    if (m_SlotPrefab != nullptr) m_SlotPrefab->SetActive(false);
    m_SlotList.SetTemplate(m_SlotPrefab);
    m_SlotList.SetParent(m_Grid ? &m_Grid->gameObject() : nullptr);
}

void PooledListWindow::BindLobbyNotice(const Vesk_IDManager& ids, int rootId, int labelId) {
    m_LobbyNoticeCntLabelRoot = ids.FindObjectInID(rootId);
    m_LobbyNoticeCntLabel = ids.FindInID<widgets::Label>(labelId);
}

void PooledListWindow::FinishRebuild() {
    if (m_Grid) m_Grid->Reposition();
    m_UpdateInvenLefeTime.Arm(0.1f);
}

void PooledListWindow::ShowLobbyNotice(int count) {
    if (count <= 0) {
        if (m_LobbyNoticeCntLabelRoot) m_LobbyNoticeCntLabelRoot->SetActive(false);
        return;
    }
    if (m_LobbyNoticeCntLabel) m_LobbyNoticeCntLabel->SetText(text::Format("{0}", count));
    if (m_LobbyNoticeCntLabelRoot) m_LobbyNoticeCntLabelRoot->SetActive(true);
}

void PooledListWindow::Update() {
    m_UpdateInvenLefeTime.Tick(runtime().time().deltaTime, m_UIScrollViewPanel, m_UIScrollView);
}

}  // namespace game
