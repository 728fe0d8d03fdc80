#pragma once
// The material inventory: every owned material (potions and buff items of
// kinds 22 to 29 first, then the rest, each group in table order; row 0 never)
// with the capacity gauge.  The lobby's material button opens it; the
// refining, selling and potion answers redraw it, also while it is closed.

#include "activities/PooledListWindow.h"

namespace widgets {
class Label;
class Slider;
}  // namespace widgets

namespace game {

class MaterialInvenWindow : public PooledListWindow {
public:
    static constexpr int kPanelId = 3300;
    static constexpr int kRefineButtonId = 3302;
    static constexpr int kCloseButtonId = 3304;
    static constexpr int kScrollViewId = 3305;
    static constexpr int kGridId = 3306;
    static constexpr int kCapacityGaugeId = 3307;
    static constexpr int kCapacityLabelId = 3308;
    static constexpr int kCapacityButtonId = 3309;
    static constexpr int kSlotPrefabId = 3399;
    static constexpr char kRowPrefab[] = "MaterialInvenRow";

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    void OpenWindow() override;
    void UpdateWindow() override;
    void UpdateCapacityUI();
    void ClickRefineBtn() {}
    void IncreaseCapacityBtn() {}

    widgets::Slider* m_CapacityGauge = nullptr;
    widgets::Label* m_CurCapacityStateLabel = nullptr;

    GC_MESSAGES(PooledListWindow, engine::Method("ClickRefineBtn", &MaterialInvenWindow::ClickRefineBtn),
                engine::Method("IncreaseCapacityBtn", &MaterialInvenWindow::IncreaseCapacityBtn))

protected:
    void OnInitGUI() override;
};

}  // namespace game
