#pragma once
// The logbridge result page after "endlogbridge": the win or lose view, the
// rank and points the board held, and the lobby button back to the board.

#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

// The record the result page is given.
struct LogbridgeWindowData {
    int m_isWin = 0;
    int m_CurRanking = 0;
    int m_CurPoint = 0;
};

class LogbridgeResultWindow : public WindowBase {
public:
    static constexpr int kMainPanelId = 7500;
    static constexpr int kSuccessRootId = 7501;
    static constexpr int kFailRootId = 7502;
    static constexpr int kLobbyButtonId = 7509;
    static constexpr int kRankingLabelId = 7510;
    static constexpr int kPointLabelId = 7511;

    engine::SceneObject* m_SuccessRoot = nullptr;
    engine::SceneObject* m_FailRoot = nullptr;
    widgets::Label* m_RankingLabel = nullptr;
    widgets::Label* m_PointLabel = nullptr;

    using WindowBase::OpenWindow;
    void OpenWindow(const LogbridgeWindowData& _Result);
    void ClickLobbyBtn();

    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase, engine::Method("ClickLobbyBtn", &LogbridgeResultWindow::ClickLobbyBtn))

protected:
    void OnInitGUI() override;
};

}  // namespace game
