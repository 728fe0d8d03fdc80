#pragma once
// The equipment album: every crafting row as a collection card (dresses
// first, lower grades first) with a counter of the rows made.  The hero
// collection window's album button opens it.

#include "activities/PooledListWindow.h"

namespace widgets {
class Label;
}

namespace game {

class EquipListWindow : public PooledListWindow {
public:
    static constexpr int kPanelId = 9900;
    static constexpr int kCounterLabelId = 9902;
    static constexpr int kCloseButtonId = 9903;
    static constexpr int kScrollViewId = 9904;
    static constexpr int kGridId = 9905;
    static constexpr int kSlotPrefabId = 9999;
    static constexpr char kRowPrefab[] = "EquipAlbumSlot";

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    void OpenWindow() override;
    void UpdateWindow() override { UpdateList(); }
    void CloseWindow() override;
    void UpdateList();

    widgets::Label* m_CurEquipCntLabel = nullptr;

protected:
    void OnInitGUI() override;
};

}  // namespace game
