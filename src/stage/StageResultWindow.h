#pragma once
// The result of a normal stage: victory or defeat, the stage name, the gold
// and materials won, the heroes' experience, the summon-stone grade and a
// ruby count.  It offers retry, next stage, stage list, lobby and, when the
// clear answer allows it, the card game; with an auto-repeat switch on it
// counts down 3 s and then retries or goes on by itself.  The "stageclear"
// answer opens it (or finishes a stage-mine upgrade).

#include <optional>
#include <string>

#include "stage/RunResultWindow.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

namespace game {

class StageResultWindow : public RunResultWindow {
public:
    static constexpr int kPanelId = 2000;
    static constexpr int kNextButtonId = 2032;
    static constexpr int kNextNewMarkId = 2033;
    static constexpr int kLobbyButtonId = kPanelId + kLobbyButtonOffset;
    static constexpr int kRubyLabelId = 2037;
    static constexpr int kCardGameRootId = 2080;
    static constexpr int kCardGameButtonId = 2081;
    static constexpr int kExitGameId = 2082;
    static constexpr const char* kMineUpgradeFailed = "광산업그레이드실패";

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    std::string RES_StageClear(const std::string& _Result, const std::string& _text);
    void OpenWindow() override;

    void ClickRetryBtn() override;
    void StartCardGame();
    void ExitGame();

    widgets::Button* m_NextBtn = nullptr;
    engine::SceneObject* m_NextBtnNewMark = nullptr;
    engine::SceneObject* m_CardGameRootObj = nullptr;
    engine::SceneObject* m_ExitGameRootObj = nullptr;
    widgets::Label* m_GetRutyCntLabel = nullptr;

    GC_MESSAGES(RunResultWindow, engine::Method("StartCardGame", &StageResultWindow::StartCardGame),
                engine::Method("ExitGame", &StageResultWindow::ExitGame))

protected:
    void OnInitGUI() override;
    // Switch 1 goes on to the next stage after a win and retries after a loss; switch 0 retries.
    void AutoDone() override;

private:
    // How a mine upgrade run ended: the mine and whether the run was won.
    struct MineUpgradeEnd {
        int mineIndex = -1;
        bool won = false;
    };
    void ShowDrops();
    void ShowNextButton();
    // A won run sends the mine's upgrade; a lost one says it failed.
    static void EndMineUpgrade(const MineUpgradeEnd& _End);

    // The mine upgrade of a run whose answer granted a hero, ended when the
    // hero card has closed and opened this window.
    std::optional<MineUpgradeEnd> m_PendingMineUpgrade;
};

}  // namespace game
