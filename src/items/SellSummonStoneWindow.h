#pragma once
// The popup that sells a chosen number of one summon stone for gold with
// "sellsummonstone"; a summon stone slot's sell button opens it.

#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "items/CountPopupWindow.h"

namespace widgets {
class Sprite;
}

namespace game {

struct SummonStoneTable;

class SellSummonStoneWindow : public CountPopupWindow {
public:
    static constexpr int kPanelId = 1700;
    static constexpr int kStoneSpriteId = 1701;
    static constexpr int kExplainLabelId = 1702;
    static constexpr int kChosenLabelId = 1704;
    static constexpr int kSliderId = 1705;
    static constexpr int kPriceLabelId = 1707;
    static constexpr int kSellButtonId = 1708;
    static constexpr int kCloseButtonId = 1709;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);
    // The client's own price per stone: 10, 20, 30, 40 for stones 1 to 4, else 5.
    static int PricePerStone(int stoneIndex);

    void OpenWindow(SummonStoneTable* _pSUT);
    void UpdateWindow() override;
    void ClicBtn();

    engine::Task REQ_SellSummonStone();
    std::string RES_SellSummonStone(const std::string& _Result, const std::string& _text);

    widgets::Sprite* m_SummonStoneImage = nullptr;
    SummonStoneTable* m_pSUT = nullptr;  // not owned
    SendGuard m_Guard;

    GC_MESSAGES(CountPopupWindow, engine::Method("ClicBtn", &SellSummonStoneWindow::ClicBtn))

protected:
    void OnInitGUI() override;
};

}  // namespace game
