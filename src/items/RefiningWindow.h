#pragma once
// The refining popup: kryptonite (materials of kind 2) refined for gold into
// other materials and rubies with "refining".  The chosen count starts at the
// whole owned count and is cut to what the gold and the kryptonite allow; the
// popup stays open after a refining, redrawn with the new counts, and the
// result list opens over it.

#include <cstdint>
#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "items/PlainPopupWindow.h"

namespace widgets {
class Button;
class Label;
class Slider;
}  // namespace widgets

namespace game {

struct MaterialItemTable;
class MaterialInvenSlot;

class RefiningWindow : public PlainPopupWindow {
public:
    static constexpr int kPanelId = 3500;
    static constexpr int kOwnedLabelId = 3501;
    static constexpr int kExplainLabelId = 3502;
    static constexpr int kChosenLabelId = 3504;
    static constexpr int kSliderId = 3505;
    static constexpr int kPriceLabelId = 3507;
    static constexpr int kRefineButtonId = 3508;
    static constexpr int kCloseButtonId = 3509;
    static constexpr int kSlotId = 3510;
    static constexpr int kDefaultRefinePrice = 1000;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    void OpenWindow(MaterialItemTable* _pMIT);
    void UpdateWindow() override {}
    void ClickRefineBtn();
    void ChangeRefineItemCntSlider();
    // Adds number i of the ','-list to the owned count of material row i.
    void UpdateMaterialItemCnts(const std::string& _RefineResult);

    engine::Task REQ_Refining();
    std::string RES_Refining(const std::string& _Result, const std::string& _text);

    // The gold a refining of the chosen count costs: count x price x grade.
    std::int64_t UnitPrice() const;

    MaterialInvenSlot* m_MITSlot = nullptr;
    widgets::Label* m_KryptonItemCntLabel = nullptr;
    widgets::Label* m_KryptonItemExplainLabel = nullptr;
    widgets::Label* m_UseKryptonItemCntLabel = nullptr;
    widgets::Slider* m_KryptonCntSlider = nullptr;
    widgets::Label* m_RefinePriceLabel = nullptr;
    widgets::Button* m_RefineBtn = nullptr;
    int m_CurRefineCnt = 0;
    int m_ServerRefinePrice = kDefaultRefinePrice;
    MaterialItemTable* m_pMIT = nullptr;  // not owned
    bool m_EnableChangeSliderValue = false;
    SendGuard m_Guard;

    GC_MESSAGES(PlainPopupWindow, engine::Method("ClickRefineBtn", &RefiningWindow::ClickRefineBtn))

protected:
    void OnInitGUI() override;

private:
    void DrawChosenCount();

    // The kryptonite of the refining in flight, whose owned count its answer
    // lowers (the popup may show another by then).
    MaterialItemTable* m_RefinedMIT = nullptr;
};

}  // namespace game
