#pragma once
// A game-over panel that shows the gold of a result record.  Retry only
// closes it; lobby sends the game flow to the lobby.

#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

class StageClearData;

class GameOverWindow : public WindowBase {
public:
    static constexpr int kPanelId = 2100;
    static constexpr int kRetryButtonId = 2101;
    static constexpr int kGoLobbyButtonId = 2102;
    static constexpr int kGoldLabelId = 2103;
    static constexpr int kBossCallPriceLabelId = 2104;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    using WindowBase::OpenWindow;
    void OpenWindow(const StageClearData& _Data);
    void ClickRetryThisStage();
    void ClickGoLobby();

    widgets::Label* m_GoldLabel = nullptr;
    widgets::Label* m_BossCallPriceLabel = nullptr;

    GC_MESSAGES(WindowBase, engine::Method("ClickRetryThisStage", &GameOverWindow::ClickRetryThisStage),
                engine::Method("ClickGoLobby", &GameOverWindow::ClickGoLobby))

protected:
    void OnInitGUI() override;
};

}  // namespace game
