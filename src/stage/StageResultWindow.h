#pragma once
// The result of a normal stage: victory or defeat, the stage name, the gold
// and materials won, the heroes' experience, the summon-stone grade and a
// ruby count.  It offers retry, next stage, stage list, lobby and, when the
// clear answer allows it, the card game; with an auto-repeat switch on it
// counts down 3 s and then retries or goes on by itself.  The "stageclear"
// answer opens it (or finishes a stage-mine upgrade).

#include <array>
#include <string>

#include "ui/WindowBase.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

namespace game {

class Heron;
class InGameCharStat;
class ItemSlot;
class SummonStoneSlot;

class StageResultWindow : public WindowBase {
public:
    static constexpr int kPanelId = 2000;
    static constexpr int kSuccessRootId = 2001;
    static constexpr int kFailRootId = 2002;
    static constexpr int kFirstCharStatId = 2010;
    static constexpr int kStageNameVicLabelId = 2015;
    static constexpr int kStageNameLoseLabelId = 2098;
    static constexpr int kFirstObtainItemSlotId = 2020;
    static constexpr int kObtainedCoinLabelId = 2024;
    static constexpr int kRetryButtonId = 2030;
    static constexpr int kStageListButtonId = 2031;
    static constexpr int kNextButtonId = 2032;
    static constexpr int kNextNewMarkId = 2033;
    static constexpr int kDropSummonStoneSlotId = 2034;
    static constexpr int kObtainGoldBGId = 2035;
    static constexpr int kLobbyButtonId = 2036;
    static constexpr int kRubyLabelId = 2037;
    static constexpr int kCardGameRootId = 2080;
    static constexpr int kCardGameButtonId = 2081;
    static constexpr int kExitGameId = 2082;
    static constexpr float kAutoSeconds = 3.0f;
    static constexpr float kGrantedHeroCardSeconds = 3.0f;
    static constexpr const char* kMineUpgradeFailed = "광산업그레이드실패";

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    std::string RES_StageClear(const std::string& _Result, const std::string& _text);
    void OpenWindow() override;
    void CloseWindow() override;
    void LinkStateWindow(Heron* _Unit, int _Index);
    void ProgressAuto();

    void ClickRetryBtn();
    void ClickNextStageBtn();
    void ClickStageListBtn();
    void ClickLobbyBtn();
    void StartCardGame();
    void ExitGame();

    int m_isClear = 0;
    engine::SceneObject* m_SuccessRoot = nullptr;
    engine::SceneObject* m_FailRoot = nullptr;
    widgets::Label* m_StageName_VicLabel = nullptr;
    widgets::Label* m_StageName_LoseLabel = nullptr;
    std::array<ItemSlot*, 4> m_ResultObtainItemSlots{};
    widgets::Label* m_ObtainedCoinLabel = nullptr;
    widgets::Button* m_NextBtn = nullptr;
    engine::SceneObject* m_NextBtnNewMark = nullptr;
    engine::SceneObject* m_CardGameRootObj = nullptr;
    engine::SceneObject* m_ExitGameRootObj = nullptr;
    widgets::Label* m_GetRutyCntLabel = nullptr;
    // The heroes of the player's group, linked by the ally spawner.
    std::array<InGameCharStat*, 4> m_InGameCharStatSlots{};
    SummonStoneSlot* m_DropSummonStoneSlot = nullptr;

    GC_MESSAGES(WindowBase, engine::Method("ClickRetryBtn", &StageResultWindow::ClickRetryBtn),
                engine::Method("ClickNextStageBtn", &StageResultWindow::ClickNextStageBtn),
                engine::Method("ClickStageListBtn", &StageResultWindow::ClickStageListBtn),
                engine::Method("ClickLobbyBtn", &StageResultWindow::ClickLobbyBtn),
                engine::Method("StartCardGame", &StageResultWindow::StartCardGame),
                engine::Method("ExitGame", &StageResultWindow::ExitGame),
                engine::Method("ProgressAuto", &StageResultWindow::ProgressAuto))

protected:
    void OnInitGUI() override;

private:
    void ShowDrops();
    void AutoDone();
};

}  // namespace game
