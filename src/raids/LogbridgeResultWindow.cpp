/*
 * Shows the outcome of a logbridge fight with the player's ranking and points, and leads back to
 * the logbridge window. The shared result page code builds, binds and switches the success and
 * fail parts; this class adds the two labels, which are built and later found by the same ids.
 */
#include "raids/LogbridgeResultWindow.h"

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "raids/LogbridgeWindow.h"
#include "raids/ResultPage.h"
#include "social/ClanRowParts.h"
#include "text/Format.h"
#include "widgets/Label.h"

namespace game {

namespace {

constexpr ResultPage::Ids kIds{LogbridgeResultWindow::kMainPanelId, LogbridgeResultWindow::kSuccessRootId,
                               LogbridgeResultWindow::kFailRootId, LogbridgeResultWindow::kLobbyButtonId};

}  // namespace

void LogbridgeResultWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = ResultPage::Build(windowObject, "LogbridgeResultPanel", kIds);
    WindowWidgets::Widget<widgets::Label>(*panel, "RankingLabel", kRankingLabelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "PointLabel", kPointLabelId);
}

void LogbridgeResultWindow::OnInitGUI() {
    ResultPage::Bind(*this, kIds, m_SuccessRoot, m_FailRoot);
    // Without the id manager both label pointers are left unset here.
    if (Vesk_IDManager* ids = Main::m_Vesk_IDManager) {
        m_RankingLabel = ids->FindInID<widgets::Label>(kRankingLabelId);
        m_PointLabel = ids->FindInID<widgets::Label>(kPointLabelId);
    }
}

void LogbridgeResultWindow::OpenWindow(const LogbridgeWindowData& _Result) {
    // Only a value of exactly 1 shows the success part; any other shows the fail part.
    ResultPage::Show(*this, _Result.m_isWin == 1, m_SuccessRoot, m_FailRoot);
    widgets::Label::SetTextOf(m_RankingLabel, text::Format("{0}", _Result.m_CurRanking));
    widgets::Label::SetTextOf(m_PointLabel, text::Format("{0}", _Result.m_CurPoint));
}

void LogbridgeResultWindow::ClickLobbyBtn() {
    // The return to the lobby comes first, and the logbridge window is opened after it.
    ResultPage::BackToLobby(*this);
    if (Main::m_LogbridgeWindow != nullptr) Main::m_LogbridgeWindow->OpenWindow();
}

}  // namespace game
