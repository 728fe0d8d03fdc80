/*
 * Shows the outcome of a finished raid and leads back to the raid boss window. ResultPage does the
 * shared work; this class supplies the ids, the two outcome roots and the window to return to.
 */
#include "raids/RaidResultWindow.h"

#include "core/Main.h"
#include "raids/DefenseTownWindow.h"
#include "raids/ResultPage.h"

namespace game {

namespace {

// Build and Bind take this same set, so the widgets are looked up under the ids they were created
// with.
constexpr ResultPage::Ids kIds{RaidResultWindow::kMainPanelId, RaidResultWindow::kSuccessRootId,
                               RaidResultWindow::kFailRootId, RaidResultWindow::kLobbyButtonId};

}  // namespace

void RaidResultWindow::BuildWidgets(engine::SceneObject& windowObject) {
    ResultPage::Build(windowObject, "RaidResultPanel", kIds);
}

void RaidResultWindow::OnInitGUI() { ResultPage::Bind(*this, kIds, m_SuccessRoot, m_FailRoot); }

void RaidResultWindow::OpenWindow(const DefenseTowerBossData& _Data) {
    ResultPage::Show(*this, _Data.m_isWin == 1, m_SuccessRoot, m_FailRoot);
}

void RaidResultWindow::ClickLobbyBtn() {
    ResultPage::BackToLobby(*this);
    if (Main::m_DefenseTownWindow != nullptr) Main::m_DefenseTownWindow->OpenWindow();
}

}  // namespace game
