#pragma once
// The special summon: one hero at once for 100 jewels ("instantsummon" with
// stone grade 5), shaped by up to 100 option stones on each of seven gauges;
// an auto toggle repeats it every second.  A summon that did not come back
// (refused, damaged or lost) does not lock the button.

#include <array>
#include <string>
#include <string_view>

#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Toggle;
}

namespace game {

class ItemSlot;
class SummonOptionStoneGauge;

class SpecialSummonWindow : public WindowBase {
public:
    static constexpr int kPanelId = 1800;
    static constexpr int kCloseButtonId = 1801;
    static constexpr int kEffectId = 1802;
    static constexpr int kSummonButtonId = 1803;
    static constexpr int kAutoToggleId = 1804;
    static constexpr int kFirstItemSlotId = 1810;
    static constexpr int kFirstGaugeId = 1820;
    static constexpr int kGauges = 7;
    static constexpr int kJewelPrice = 100;
    static constexpr int kCapacityMessage = 124;
    static constexpr int kNotEnoughJewelsMessage = 123;
    static constexpr char kNotEnoughStonesText[] = "소환강화석이 부족합니다.";

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);
    // The material row of gauge (or count part) k: 104 for k = 4 and 5, else 98 + k.
    static int MaterialOf(int k) { return (k == 4 || k == 5) ? 104 : 98 + k; }

    engine::SceneObject* m_SummonEffectRoot = nullptr;
    widgets::Toggle* m_AutoSummonToggle = nullptr;
    bool m_AutoOn = false;
    std::array<SummonOptionStoneGauge*, kGauges> m_SummonOptionStoneGaugeSlot{};
    std::array<ItemSlot*, kGauges> m_SummonOptionStoneSlot{};
    bool m_SummonStart = false;
    float m_fSummonTime = 1;

    void OpenWindow() override;
    void UpdateWindow() override;
    void Update() override;
    void ClickSummon();
    void ClickAutoSummonToggle();
    // The card popup's tap: the repeat stops and the toggle goes off.
    void StopAutoSummon();
    std::string GetUseSummonOptionStoneString() const;
    static void LoadNewSummonOptionStoneState(std::string_view text);
    bool CheckUseSummonOptionStoneCnt() const;
    engine::Task co_startsummon();

    GC_MESSAGES(WindowBase,
                engine::Method("ClickSummon", &SpecialSummonWindow::ClickSummon),
                engine::Method("ClickAutoSummonToggle", &SpecialSummonWindow::ClickAutoSummonToggle))

protected:
    void OnInitGUI() override;

private:
    void Refuse(const std::string& text);
};

}  // namespace game
