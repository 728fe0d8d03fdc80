#pragma once
// The result of a day-of-week dungeon run ("daydungeonclear"): victory or
// defeat, the drops, coins and experience; retry (also automatically after
// 3 s with an auto-repeat switch on), stage list and lobby.

#include <array>
#include <string>

#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

class Heron;
class InGameCharStat;
class ItemSlot;
class SummonStoneSlot;

class DayDungeonResultWindow : public WindowBase {
public:
    static constexpr int kPanelId = 9000;
    static constexpr int kSuccessRootId = 9001;
    static constexpr int kFailRootId = 9002;
    static constexpr int kFirstCharStatId = 9010;
    static constexpr int kStageNameVicLabelId = 9015;
    static constexpr int kStageNameLoseLabelId = 9098;
    static constexpr int kFirstObtainItemSlotId = 9020;
    static constexpr int kObtainedCoinLabelId = 9024;
    static constexpr int kRetryButtonId = 9030;
    static constexpr int kStageListButtonId = 9031;
    static constexpr int kLobbyButtonId = 9036;
    static constexpr int kDropSummonStoneSlotId = 9034;
    static constexpr int kObtainGoldBGId = 9035;
    // The material the weekday row's third drop becomes after a clear.
    static constexpr int kClearDropMaterial = 88;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    std::string RES_DayDungeonClear(const std::string& _Result, const std::string& _text);
    void OpenWindow() override;
    void CloseWindow() override;
    void LinkStateWindow(Heron* _Unit, int _Index);
    void ProgressAuto();
    void ClickRetryBtn();
    void ClickStageListBtn();
    void ClickLobbyBtn();

    int m_isClear = 0;
    engine::SceneObject* m_SuccessRoot = nullptr;
    engine::SceneObject* m_FailRoot = nullptr;
    widgets::Label* m_StageName_VicLabel = nullptr;
    widgets::Label* m_StageName_LoseLabel = nullptr;
    std::array<ItemSlot*, 4> m_ResultObtainItemSlots{};
    widgets::Label* m_ObtainedCoinLabel = nullptr;
    std::array<InGameCharStat*, 4> m_InGameCharStatSlots{};
    SummonStoneSlot* m_DropSummonStoneSlot = nullptr;

    GC_MESSAGES(WindowBase, engine::Method("ClickRetryBtn", &DayDungeonResultWindow::ClickRetryBtn),
                engine::Method("ClickStageListBtn", &DayDungeonResultWindow::ClickStageListBtn),
                engine::Method("ClickLobbyBtn", &DayDungeonResultWindow::ClickLobbyBtn),
                engine::Method("ProgressAuto", &DayDungeonResultWindow::ProgressAuto))

protected:
    void OnInitGUI() override;
};

}  // namespace game
