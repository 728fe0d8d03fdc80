/*
 * Reaches its widgets through the ids of one panel: BuildWidgets creates them, OnInitGUI finds
 * them again by the same ids and ties each button to a handler by name. OpenWindow and CloseWindow
 * work as a pair on the game clock, and RestoreSpeed brings back the boost speed held by the stage
 * window manager. The button handlers pass the real change to Stage or Lobby and end in
 * CloseWindow, so the clock does not stay frozen once the panel is gone.
 */
#include "stage/PauseWindow.h"

#include "core/Lobby.h"
#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "engine/Runtime.h"
#include "stage/DayDungeonResultWindow.h"
#include "stage/DayDungeonWindow.h"
#include "stage/InfinityDungeonWindow.h"
#include "stage/Stage.h"
#include "stage/StageListWindow.h"
#include "stage/StageResultWindow.h"
#include "stage/StageWindowManager.h"
#include "stage/WorldMapWindow.h"
#include "raids/AzitMapWindow.h"
#include "raids/DefenseTownWindow.h"
#include "raids/LogbridgeWindow.h"
#include "raids/PvPWindow.h"
#include "ui/CommonFuctions.h"
#include "ui/Vesk_IDManager.h"
#include "union/UnionAzitMapWindow.h"
#include "widgets/Button.h"

namespace game {

// The ids given here must match the ones OnInitGUI looks up; a widget built under another id would
// leave its pointer or its click unbound.
engine::SceneObject* PauseWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, "PausePanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "ContinueBtn", kContinueButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "RetryBtn", kRetryButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "GoBackBtn", kGoBackButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "GoLobbyBtn", kGoLobbyButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    return panel;
}

void PauseWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    // Without the id manager the pointers stay null, which is why the other methods test them
    // before use.
    if (ids == nullptr) return;
    m_PanelObject = ids->FindObjectInID(kPanelId);
    m_ContinueBtn = ids->FindInID<widgets::Button>(kContinueButtonId);
    m_RetryBtn = ids->FindInID<widgets::Button>(kRetryButtonId);
    engine::SceneObject* self = &gameObject();
    ids->SetButtonEvent(kContinueButtonId, self, "ClickContinue");
    ids->SetButtonEvent(kRetryButtonId, self, "ClickRetry");
    ids->SetButtonEvent(kGoBackButtonId, self, "ClickGoBack");
    ids->SetButtonEvent(kGoLobbyButtonId, self, "ClickGoLobby");
    ids->SetButtonEvent(kCloseButtonId, self, "CloseWindow");
}

void PauseWindow::OpenWindow() {
    // The tutorial battle cannot be paused, and the panel does not open over a result window that
    // is already showing.
    if (Stage::GetCurStageTable().m_Floor == Stage::kTutorialFloor) return;
    if (Main::m_StageResultWindow != nullptr && Main::m_StageResultWindow->m_isVisible) return;
    if (Main::m_DayDungeonResultWindow != nullptr && Main::m_DayDungeonResultWindow->m_isVisible) return;
    if (m_PanelObject != nullptr) m_PanelObject->SetActive(true);
    m_isVisible = true;
    // Without a stage this is false, so both buttons are disabled and the clock keeps running.
    const bool normal = Main::m_Stage != nullptr && Main::m_Stage->m_StageType == StageType::Normal;
    if (m_ContinueBtn != nullptr) m_ContinueBtn->SetIsEnabled(normal);
    if (m_RetryBtn != nullptr) m_RetryBtn->SetIsEnabled(normal);
    if (normal) runtime().SetTimeScale(0);
    // Run after SetIsEnabled, so the helper works on buttons whose enabled state is already
    // settled.
    CommonFuctions::ActiveSubBtnState(m_ContinueBtn);
    CommonFuctions::ActiveSubBtnState(m_RetryBtn);
}

// Returns to the boost speed and not to plain 1: with a boost of 2 the battle resumes at 2. The
// value 1 serves when there is no stage window manager.
void PauseWindow::RestoreSpeed() {
    const float scale = Main::m_StageWindowManager ? Main::m_StageWindowManager->m_CurBoostTimeScale : 1.0f;
    runtime().SetTimeScale(scale);
}

// Also called by Stage at the end of a run, when the panel may not be open; it restores the speed
// in that case too.
void PauseWindow::CloseWindow() {
    m_isVisible = false;
    RestoreSpeed();
    if (m_PanelObject != nullptr) m_PanelObject->SetActive(false);
}

void PauseWindow::ClickContinue() {
    RestoreSpeed();
    CloseWindow();
}

void PauseWindow::ClickRetry() {
    // SetState(READY) stops the old battle and sets the clock to 1, so CloseWindow has to come
    // after it to put the boost speed back. When entry is refused the battle is left as it was and
    // goes on once the panel closes.
    if (Main::m_Stage != nullptr && Stage::CheckEnterStageEnable(Main::m_Stage->m_CurStageTable))
        Main::m_Stage->SetState(GAMEROOMSTATE::READY);
    CloseWindow();
}

void PauseWindow::ClickGoLobby() {
    if (Main::m_Lobby != nullptr) Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
    CloseWindow();
}

void PauseWindow::ClickGoBack() {
    // The lobby state comes first and the mode's own window is opened last, on top of it.
    if (Main::m_Lobby != nullptr) Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
    CloseWindow();
    // Without a stage the normal windows are used, the same as for a normal run.
    const StageType type = Main::m_Stage ? Main::m_Stage->m_StageType : StageType::Normal;
    switch (type) {
        case StageType::Normal:
            // A normal stage has two levels to come back to: the world map is opened first, then
            // the stage list over it.
            if (Main::m_WorldMapWindow != nullptr) Main::m_WorldMapWindow->OpenWindow();
            if (Main::m_StageListWindow != nullptr) Main::m_StageListWindow->OpenWindow(nullptr);
            return;
        case StageType::PVP:
            if (Main::m_PvPWindow != nullptr) Main::m_PvPWindow->OpenWindow();
            return;
        case StageType::LogBridge:
            if (Main::m_LogbridgeWindow != nullptr) Main::m_LogbridgeWindow->OpenWindow();
            return;
        case StageType::InfinityDungeon:
            if (Main::m_InfinityDungeonWindow != nullptr) Main::m_InfinityDungeonWindow->OpenWindow();
            return;
        case StageType::DayDungeon:
            if (Main::m_DayDungeonWindow != nullptr) Main::m_DayDungeonWindow->OpenWindow();
            return;
        case StageType::Raid:
            if (Main::m_DefenseTownWindow != nullptr) Main::m_DefenseTownWindow->OpenWindow();
            return;
        case StageType::Azit:
        case StageType::TestAzit:
            if (Main::m_AzitMapWindow != nullptr) Main::m_AzitMapWindow->OpenWindow();
            return;
        case StageType::UnionBattle:
        case StageType::TestUnionBattle:
            if (Main::m_UnionAzitMapWindow != nullptr) Main::m_UnionAzitMapWindow->OpenWindow();
            return;
        default:
            return;
    }
}

}  // namespace game
