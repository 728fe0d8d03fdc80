/*
 * Creates, binds, opens and closes a battle result page on behalf of the window that owns it. The
 * ids tie the steps together: Build gives them to the widgets and Bind looks the same ids up, so
 * both need equal Ids. Bind sets the window's m_MainPanel, which Show later brings in, while the
 * two views stay with the caller and are passed back to Show.
 */
#include "raids/ResultPage.h"

#include "core/Lobby.h"
#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "ui/SFXManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "ui/WindowBase.h"
#include "widgets/Button.h"

namespace game {

engine::SceneObject* ResultPage::Build(engine::SceneObject& windowObject, const char* name, Ids ids) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, name, ids.panel);
    WindowWidgets::Element(*panel, "SuccessRoot", ids.success);
    WindowWidgets::Element(*panel, "FailRoot", ids.fail);
    WindowWidgets::Widget<widgets::Button>(*panel, "LobbyBtn", ids.lobbyButton);
    return panel;
}

void ResultPage::Bind(WindowBase& window, Ids ids, engine::SceneObject*& success, engine::SceneObject*& fail) {
    Vesk_IDManager* manager = Main::m_Vesk_IDManager;
    // Without the ID manager nothing is bound, and success and fail keep the values the caller
    // gave them.
    if (manager == nullptr) return;
    window.m_MainPanel = manager->FindInID<Vesk_MyPanelManager>(ids.panel);
    success = manager->FindObjectInID(ids.success);
    fail = manager->FindObjectInID(ids.fail);
    manager->SetButtonEvent(ids.lobbyButton, &window.gameObject(), "ClickLobbyBtn");
}

void ResultPage::Show(WindowBase& window, bool won, engine::SceneObject* success, engine::SceneObject* fail) {
    window.InitGUI();
    window.m_isVisible = true;
    if (window.m_MainPanel != nullptr) window.m_MainPanel->BringIn();
    if (Main::m_SFXManager != nullptr) Main::m_SFXManager->PlaySound(won ? "victory_2" : "stagefail_2", false, 1);
    // The views get opposite states, so a reopened page does not keep the view of the last battle.
    if (success != nullptr) success->SetActive(won);
    if (fail != nullptr) fail->SetActive(!won);
}

void ResultPage::BackToLobby(WindowBase& window) {
    window.CloseWindow();
    if (Main::m_Lobby != nullptr) Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
}

}  // namespace game
