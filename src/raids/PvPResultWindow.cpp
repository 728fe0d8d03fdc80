/*
 * Ties the PvP result page to the shared ResultPage helpers, which build, bind and show it from
 * one set of ids. The lobby button goes back and reopens the arena.
 */
#include "raids/PvPResultWindow.h"

#include "core/Main.h"
#include "raids/PvPWindow.h"
#include "raids/ResultPage.h"

namespace game {

namespace {

constexpr ResultPage::Ids kIds{PvPResultWindow::kMainPanelId, PvPResultWindow::kSuccessRootId,
                               PvPResultWindow::kFailRootId, PvPResultWindow::kLobbyButtonId};

}  // namespace

void PvPResultWindow::BuildWidgets(engine::SceneObject& windowObject) {
    ResultPage::Build(windowObject, "PvPResultPanel", kIds);
}

void PvPResultWindow::OnInitGUI() { ResultPage::Bind(*this, kIds, m_SuccessRoot, m_FailRoot); }

void PvPResultWindow::OpenWindow(const PvPWindowData& _Result) {
    // Only 1 selects the win view; 0 or another value shows the losing one.
    ResultPage::Show(*this, _Result.m_isWin == 1, m_SuccessRoot, m_FailRoot);
}

void PvPResultWindow::ClickLobbyBtn() {
    ResultPage::BackToLobby(*this);
    if (Main::m_PvPWindow != nullptr) Main::m_PvPWindow->OpenWindow();
}

}  // namespace game
