#pragma once
// What the normal-stage and the day-dungeon result windows have in common:
// the same widgets at the same places of their id blocks (the block's base
// is the panel's id), the run's summary when they open (victory or defeat,
// the stage name, coins, drops, the heroes' experience, the summon-stone
// grade and the gold frame), the automatic repeat after 3 s, and the
// stage-list and lobby buttons.  Each window adds what is its own: its
// answer, its retry rule and what the countdown leads to.

#include <array>

#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

class Heron;
class InGameCharStat;
class ItemSlot;
class SummonStoneSlot;

class RunResultWindow : public WindowBase {
public:
    // Offsets of the shared widgets from the block's base id.
    static constexpr int kSuccessRootOffset = 1;
    static constexpr int kFailRootOffset = 2;
    static constexpr int kFirstCharStatOffset = 10;
    static constexpr int kStageNameVicLabelOffset = 15;
    static constexpr int kFirstObtainItemSlotOffset = 20;
    static constexpr int kObtainedCoinLabelOffset = 24;
    static constexpr int kRetryButtonOffset = 30;
    static constexpr int kStageListButtonOffset = 31;
    static constexpr int kDropSummonStoneSlotOffset = 34;
    static constexpr int kObtainGoldBGOffset = 35;
    static constexpr int kLobbyButtonOffset = 36;
    static constexpr int kStageNameLoseLabelOffset = 98;

    void CloseWindow() override;
    // Hero card i shows the unit (or none) of the player's group.
    void LinkStateWindow(Heron* _Unit, int _Index);
    // The 3 s countdown of the automatic repeat; at its end AutoDone.
    void ProgressAuto();
    virtual void ClickRetryBtn() = 0;
    // Enters the stage after the current one through the stage list's entry,
    // when there is one and it can be entered, and closes the window.
    void ClickNextStageBtn();
    void ClickStageListBtn();
    void ClickLobbyBtn();

    int m_isClear = 0;
    engine::SceneObject* m_SuccessRoot = nullptr;
    engine::SceneObject* m_FailRoot = nullptr;
    std::array<InGameCharStat*, 4> m_InGameCharStatSlots{};
    widgets::Label* m_StageName_VicLabel = nullptr;
    widgets::Label* m_StageName_LoseLabel = nullptr;
    std::array<ItemSlot*, 4> m_ResultObtainItemSlots{};
    widgets::Label* m_ObtainedCoinLabel = nullptr;
    SummonStoneSlot* m_DropSummonStoneSlot = nullptr;

    GC_MESSAGES(WindowBase, engine::Method("ClickRetryBtn", &RunResultWindow::ClickRetryBtn),
                engine::Method("ClickNextStageBtn", &RunResultWindow::ClickNextStageBtn),
                engine::Method("ClickStageListBtn", &RunResultWindow::ClickStageListBtn),
                engine::Method("ClickLobbyBtn", &RunResultWindow::ClickLobbyBtn),
                engine::Method("ProgressAuto", &RunResultWindow::ProgressAuto))

protected:
    // The shared widgets under the window's panel, with ids from the base.
    static void BuildRunWidgets(engine::SceneObject& panel, int baseId);
    // Binds them and their buttons.
    void BindRunWidgets(int baseId);
    // Opens the window on the counted run: false (and nothing shown) without a battle.
    bool ShowRun();
    // What the countdown leads to while the window is still open.
    virtual void AutoDone() = 0;

private:
    int m_BaseId = 0;
};

}  // namespace game
