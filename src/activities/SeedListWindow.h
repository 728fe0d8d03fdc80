#pragma once
// The farm's seed picker: every owned seed (a material item of type 1 with a
// count above 0) in table order, each in the material slot's seed-list mode.
// Picking one chooses it for the farm and closes the list.  The panel object
// is shown and hidden directly.
//
// UI ids: 3400 panel object, 3405 scroll view (with its panel), 3406 grid,
// 3407 close button, 3499 row template.

#include "ui/PooledRowList.h"
#include "ui/WindowBase.h"

namespace game {

class SeedListWindow : public WindowBase {
public:
    static constexpr int kPanelId = 3400;
    static constexpr int kScrollViewId = 3405;
    static constexpr int kGridId = 3406;
    static constexpr int kCloseButtonId = 3407;
    static constexpr int kRowTemplateId = 3499;
    static constexpr int kSeedItemType = 1;
    static constexpr char kRowPrefab[] = "SeedListSlot";

    engine::SceneObject* m_MainPanelObj = nullptr;
    PooledRowList m_List;

    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateList();
    void Update() override;

    static void BuildWidgets(engine::SceneObject& windowObject);

protected:
    void OnInitGUI() override;
};

}  // namespace game
