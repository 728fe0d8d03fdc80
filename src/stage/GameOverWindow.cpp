/*
 * Shows the gold of a finished run with two ways out, retry and lobby. BuildWidgets creates the
 * elements, OnInitGUI binds them by id, and OpenWindow fills in the gold before the panel appears.
 */
#include "stage/GameOverWindow.h"

#include "core/Lobby.h"
#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "stage/StageClearData.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

engine::SceneObject* GameOverWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "GameOverPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "RetryThisStageBtn", kRetryButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "GoLobbyBtn", kGoLobbyButtonId);
    WindowWidgets::Widget<widgets::Label>(*panel, "GoldLabel", kGoldLabelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "BossCallPriceLabel", kBossCallPriceLabelId);
    return panel;
}

void GameOverWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_GoldLabel = ids->FindInID<widgets::Label>(kGoldLabelId);
    m_BossCallPriceLabel = ids->FindInID<widgets::Label>(kBossCallPriceLabelId);
    // Clicks are sent by method name, so these strings must match the names listed in GC_MESSAGES.
    ids->SetButtonEvent(kRetryButtonId, &gameObject(), "ClickRetryThisStage");
    ids->SetButtonEvent(kGoLobbyButtonId, &gameObject(), "ClickGoLobby");
}

void GameOverWindow::OpenWindow(const StageClearData& _Data) {
    // Written before the base class opens the panel, so the old amount is not shown first. N0
    // groups the digits: 12500 becomes 12,500.
    if (m_GoldLabel != nullptr) m_GoldLabel->SetText(text::Format("{0:N0}", _Data.m_iObtainedGold));
    WindowBase::OpenWindow();
}

void GameOverWindow::ClickRetryThisStage() { CloseWindow(); }

void GameOverWindow::ClickGoLobby() {
    // The lobby state is requested even when no panel is bound; without a Lobby object the window
    // just closes.
    if (Main::m_Lobby != nullptr) Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
    CloseWindow();
}

}  // namespace game
