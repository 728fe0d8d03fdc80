#pragma once
// The password chest's start window: the player picks a try limit (each with
// its ruby reward) and starts a game with "startpasswordchest", which spends
// one password chest.  While a game is in progress the lobby's chest button
// opens the play window instead.
//
// UI ids: 4200 panel, 4201 close button, 4203 owned chests, 4209 reward,
// 4210 to 4214 the try limit buttons, 4308 start button.

#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

class PasswordChestWindowManager : public WindowBase {
public:
    static constexpr int kPanelId = 4200;
    static constexpr int kCloseButtonId = 4201;
    static constexpr int kChestCntLabelId = 4203;
    static constexpr int kRewardLabelId = 4209;
    static constexpr int kFirstTryButtonId = 4210;
    static constexpr int kStartButtonId = 4308;
    static constexpr int kStartedAchievement = 18;
    static constexpr int kNoChestMessage = 139;

    widgets::Label* m_LeftPasswordChestCntLabel = nullptr;
    widgets::Label* m_CurRewardRubyCntLabel = nullptr;
    int m_CurMaxTryCnt = 7;  // 6 once the widgets are bound

    // Each handler sends one less than its number.
    void ClickTry7();
    void ClickTry6();
    void ClickTry5();
    void ClickTry4();
    void ClickTry3();

    void OpenWindow() override;
    void UpdateWindow() override;
    void ClickStart();

    engine::Task REQ_StartPasswordChest();
    SendGuard m_SendGuard;  // one start at a time
    std::string RES_StartPasswordChest(const std::string& _Result, const std::string& _text);

    // Builds the panel (4200, hidden) with its labels and buttons.
    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase, engine::Method("ClickTry7", &PasswordChestWindowManager::ClickTry7),
                engine::Method("ClickTry6", &PasswordChestWindowManager::ClickTry6),
                engine::Method("ClickTry5", &PasswordChestWindowManager::ClickTry5),
                engine::Method("ClickTry4", &PasswordChestWindowManager::ClickTry4),
                engine::Method("ClickTry3", &PasswordChestWindowManager::ClickTry3),
                engine::Method("ClickStart", &PasswordChestWindowManager::ClickStart),
                engine::Method("REQ_StartPasswordChest", &PasswordChestWindowManager::REQ_StartPasswordChest))

protected:
    void OnInitGUI() override;

private:
    void ChooseLimit(int maxTryCnt, long long rewardRubies);
};

}  // namespace game
