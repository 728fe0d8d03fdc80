#pragma once
// The summon stone window: five stones to choose from, a timed summon with
// the chosen stone, or an instant one for gold that can repeat every second.

#include <array>

#include "ui/WindowBase.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Button;
class Label;
class Toggle;
}  // namespace widgets

namespace game {

class SummonStoneSlot;
struct SummonStoneTable;

class SummonWindowManager : public WindowBase {
public:
    static constexpr int kPanelId = 9600;
    static constexpr int kCloseButtonId = 9601;
    static constexpr int kFocusId = 9602;
    static constexpr float kFocusMoveSeconds = 0.25f;
    static constexpr int kStartButtonId = 9604;
    static constexpr int kInstantPriceLabelId = 9607;
    static constexpr int kInstantButtonId = 9608;
    static constexpr int kInstantStoneSlotId = 9609;
    static constexpr int kAutoToggleId = 9610;
    static constexpr int kFirstStoneSlotId = 9611;
    static constexpr int kStoneSlots = 5;
    static constexpr int kCapacityMessage = 124;
    static constexpr int kNotEnoughGoldMessage = 125;
    static constexpr int kNoStoneMessage = 143;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    std::array<SummonStoneSlot*, kStoneSlots> m_SummonStoneSlot{};
    engine::SceneObject* m_SummonStoneFocusObj = nullptr;
    widgets::Button* m_StartSummonBtn = nullptr;
    widgets::Button* m_InstantSummonBtn = nullptr;
    widgets::Label* m_NeedGoldCntLabel = nullptr;
    SummonStoneTable* m_pCurSUT = nullptr;
    int m_iNeedGoldCnt = 0;
    SummonStoneSlot* m_InstantSummonStoneSlot = nullptr;
    widgets::Toggle* m_AutoSummonToggle = nullptr;
    bool m_AutoOn = false;
    float m_fSummonTime = 1;

    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateWindow() override;
    void Update() override;
    void ClickSummonStone(SummonStoneSlot* slot);
    void ClickStartSummon();
    void ClickStartInstantSummon();
    void ClickAutoSummonToggle();
    void ClickEndSummon();

    // Owned heroes below the capacity (100 + the extra slots).
    static bool HasHeroRoom();

    GC_MESSAGES(WindowBase,
                engine::Method("ClickStartSummon", &SummonWindowManager::ClickStartSummon),
                engine::Method("ClickStartInstantSummon", &SummonWindowManager::ClickStartInstantSummon),
                engine::Method("ClickAutoSummonToggle", &SummonWindowManager::ClickAutoSummonToggle),
                engine::Method("ClickEndSummon", &SummonWindowManager::ClickEndSummon))

protected:
    void OnInitGUI() override;

private:
    // The instant button's checks and request; the auto repeat's request
    // (automatic) waits for the one in flight instead of being dropped.
    void StartInstantSummon(bool automatic);
    void StopAuto();
};

}  // namespace game
