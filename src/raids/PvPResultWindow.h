#pragma once
// The PvP result page after "endpvp": the win or lose view, and the lobby
// button back to the arena.

#include "ui/WindowBase.h"

namespace game {

// The record the result page is given; only m_isWin is filled.
struct PvPWindowData {
    int m_isWin = 0;
    int m_CurPvPRanking = 0;
    int m_CurStraightVictoriesCnt = 0;
    int m_MaxStraightVictoriesCnt = 0;
    int m_CurPvPPoint = 0;
    int m_RewardKriptoniteCnt = 0;
};

class PvPResultWindow : public WindowBase {
public:
    static constexpr int kMainPanelId = 3900;
    static constexpr int kSuccessRootId = 3901;
    static constexpr int kFailRootId = 3902;
    static constexpr int kLobbyButtonId = 3909;

    engine::SceneObject* m_SuccessRoot = nullptr;
    engine::SceneObject* m_FailRoot = nullptr;

    using WindowBase::OpenWindow;
    void OpenWindow(const PvPWindowData& _Result);
    void ClickLobbyBtn();

    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase, engine::Method("ClickLobbyBtn", &PvPResultWindow::ClickLobbyBtn))

protected:
    void OnInitGUI() override;
};

}  // namespace game
