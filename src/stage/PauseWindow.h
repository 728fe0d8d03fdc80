#pragma once
// The panel laid over a running battle.  Over a normal stage it freezes the
// game clock and offers continue and retry; in every other mode those two are
// disabled and the battle runs on behind it.  Go-back and lobby leave the
// battle in every mode.

#include "ui/WindowBase.h"

namespace widgets {
class Button;
}

namespace game {

class PauseWindow : public WindowBase {
public:
    static constexpr int kPanelId = 5900;
    static constexpr int kContinueButtonId = 5901;
    static constexpr int kRetryButtonId = 5902;
    static constexpr int kGoBackButtonId = 5903;
    static constexpr int kGoLobbyButtonId = 5904;
    static constexpr int kCloseButtonId = 5907;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    void OpenWindow() override;
    void CloseWindow() override;
    void ClickContinue();
    void ClickRetry();
    void ClickGoBack();
    void ClickGoLobby();

    engine::SceneObject* m_PanelObject = nullptr;
    widgets::Button* m_ContinueBtn = nullptr;
    widgets::Button* m_RetryBtn = nullptr;

    GC_MESSAGES(WindowBase, engine::Method("ClickContinue", &PauseWindow::ClickContinue),
                engine::Method("ClickRetry", &PauseWindow::ClickRetry),
                engine::Method("ClickGoBack", &PauseWindow::ClickGoBack),
                engine::Method("ClickGoLobby", &PauseWindow::ClickGoLobby))

protected:
    void OnInitGUI() override;

private:
    void RestoreSpeed();
};

}  // namespace game
