#pragma once
// The hero collection: every hero row of the table as a slot, seen heroes
// with their face and name, the others hidden; a counter of seen heroes; a tap
// on a seen hero opens its card on the story page.

#include <memory>
#include <vector>

#include "activities/PooledListWindow.h"
#include "data/CharInvenData.h"

namespace widgets {
class Label;
}

namespace game {

class CharListWindow : public PooledListWindow {
public:
    static constexpr int kPanelId = 9100;
    static constexpr int kCounterLabelId = 9102;
    static constexpr int kCloseButtonId = 9103;
    static constexpr int kScrollViewId = 9104;
    static constexpr int kGridId = 9105;
    static constexpr int kEquipListButtonId = 9110;
    static constexpr int kSlotPrefabId = 9199;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    widgets::Label* m_CurHeroCntLabel = nullptr;
    int m_SeenCount = 0;
    int m_TotalCount = 0;

    void OpenWindow() override;
    void UpdateWindow() override { UpdateList(); }
    void UpdateList();
    void ClickOpenEqipListWindow();

    GC_MESSAGES(PooledListWindow,
                engine::Method("ClickOpenEqipListWindow", &CharListWindow::ClickOpenEqipListWindow))

protected:
    void OnInitGUI() override;

private:
    // The album's display records, one per slot, reused by every rebuild.
    std::vector<std::shared_ptr<CharInvenData>> m_Records;
};

}  // namespace game
