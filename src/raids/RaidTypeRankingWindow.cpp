/*
 * Collects attackers and their points and redraws them as a ranked list in pooled rows.
 * ResetUserData empties the list and the screen at once, while AddUserData just appends, so a
 * refill has to end with UpdateWindow or OpenWindow to become visible.
 */
#include "raids/RaidTypeRankingWindow.h"

#include <algorithm>

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "engine/Runtime.h"
#include "raids/RaidTypeRankingSlot.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"

namespace game {

engine::SceneObject* RaidTypeRankingWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, "RaidTypeRankingPanel", kPanelId);
    // The list button is bound to a name the panel does not answer: pressing it does nothing.
    WindowWidgets::Widget<widgets::Button>(*panel, "ListReflashBtn", kListButtonId);
    BuildList(*panel, {kScrollViewId, kGridId, kSlotPrefabId}, RaidTypeRankingSlot::kPrefabName,
              [](engine::SceneObject& row) { RaidTypeRankingSlot::BuildRow(row); });
    return panel;
}

void RaidTypeRankingWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_PanelObject = ids->FindObjectInID(kPanelId);
    ids->SetButtonEvent(kListButtonId, &gameObject(), "ClickListReflash");
    BindList(*ids, {kScrollViewId, kGridId, kSlotPrefabId});
}

void RaidTypeRankingWindow::OpenWindow() {
    // The rows are rebuilt before the panel is activated, so it opens with the current list.
    UpdateWindow();
    if (m_PanelObject) m_PanelObject->SetActive(true);
    m_isVisible = true;
}

void RaidTypeRankingWindow::CloseWindow() {
    if (m_PanelObject) m_PanelObject->SetActive(false);
    m_isVisible = false;
}

void RaidTypeRankingWindow::ResetUserData() {
    m_RankingList.clear();
    UpdateWindow();
}

void RaidTypeRankingWindow::AddUserData(std::string _NickName, std::int64_t _Point) {
    RaidTypeRankingData& data = m_RankingList.emplace_back();
    data.m_UserNickName = std::move(_NickName);
    data.m_Point = _Point;
}

void RaidTypeRankingWindow::UpdateWindow() {
    ClearList<RaidTypeRankingSlot>();
    // The stored list itself is sorted, and players with equal points keep their order. With 50,
    // 80 and 80 added in turn, the first 80 takes place 1, the second 80 place 2 and the 50 place
    // 3.
    std::stable_sort(m_RankingList.begin(), m_RankingList.end(), &RaidTypeRankingWindow::ListPointSort);
    const std::size_t shown = std::min(m_RankingList.size(), kShownRows);
    for (std::size_t i = 0; i < shown; ++i) {
        m_RankingList[i].m_Ranking = static_cast<int>(i) + 1;
        // Without a free slot the entry still gets its place but is not drawn.
        if (RaidTypeRankingSlot* slot = GetEmptySlot<RaidTypeRankingSlot>()) slot->SetData(m_RankingList[i]);
    }
    FinishRebuild();
}

}  // namespace game
