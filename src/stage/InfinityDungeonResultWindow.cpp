/*
 * Fills and runs the panel shown after an endless-dungeon run. BuildWidgets creates the widgets
 * under fixed ids, and OnInitGUI later finds them by the same ids, so the two must stay in step.
 * The rank and points come in as a record that OpenWindow reads at once and does not keep.
 */
#include "stage/InfinityDungeonResultWindow.h"

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "stage/InfinityDungeonBossData.h"
#include "stage/InfinityDungeonWindow.h"
#include "stage/StageRunResult.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

engine::SceneObject* InfinityDungeonResultWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "InfinityDungeonResultPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "LobbyBtn", kLobbyButtonId);
    WindowWidgets::Widget<widgets::Label>(*panel, "RankingLabel", kRankingLabelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "PointLabel", kPointLabelId);
    return panel;
}

// Without the id manager the label pointers stay null, which OpenWindow allows for. The event name
// must match the entry in GC_MESSAGES.
void InfinityDungeonResultWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_RankingLabel = ids->FindInID<widgets::Label>(kRankingLabelId);
    m_PointLabel = ids->FindInID<widgets::Label>(kPointLabelId);
    ids->SetButtonEvent(kLobbyButtonId, &gameObject(), "ClickLobbyBtn");
}

void InfinityDungeonResultWindow::OpenWindow(const InfinityDungeonBossData& _Data) {
    WindowBase::OpenWindow();
    if (m_RankingLabel) m_RankingLabel->SetText(text::Format("{0}", _Data.m_iCurRanking));
    if (m_PointLabel) m_PointLabel->SetText(text::Format("{0:N0}", _Data.m_AttackPoint));
}

// Reopening the dungeon window also requests the ranking again, so its list can take in the
// finished run.
void InfinityDungeonResultWindow::ClickLobbyBtn() {
    CloseWindow();
    StageRunResult::GoToLobby();
    if (Main::m_InfinityDungeonWindow != nullptr) Main::m_InfinityDungeonWindow->OpenWindow();
}

}  // namespace game
