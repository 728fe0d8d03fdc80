#pragma once
// The popup that sells a chosen number of one owned material for gold with
// "sellmaterial".  The shared material slot opens it for a row of the
// inventory that is not a potion; a kryptonite row opens it together with the
// refining popup.

#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "items/CountPopupWindow.h"

namespace game {

struct MaterialItemTable;
class MaterialInvenSlot;

class SellMaterialWindow : public CountPopupWindow {
public:
    static constexpr int kPanelId = 3600;
    static constexpr int kSlotId = 3601;
    static constexpr int kExplainLabelId = 3602;
    static constexpr int kChosenLabelId = 3604;
    static constexpr int kSliderId = 3605;
    static constexpr int kPriceLabelId = 3607;
    static constexpr int kSellButtonId = 3608;
    static constexpr int kCloseButtonId = 3609;
    static constexpr int kDefaultSellBasePrice = 10;
    static constexpr int kSoldAchievement = 20;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    void OpenWindow(MaterialItemTable* _pMIT);
    void UpdateWindow() override;
    void ClicBtn();

    engine::Task REQ_SellMaterial();
    std::string RES_SellMaterial(const std::string& _Result, const std::string& _text);

    MaterialInvenSlot* m_MaterialInvenSlot = nullptr;
    MaterialItemTable* m_pMIT = nullptr;  // not owned
    // The base of the unit sell price; login answer field 44.
    int m_ServerSellBasePrice = kDefaultSellBasePrice;
    SendGuard m_Guard;

    GC_MESSAGES(CountPopupWindow, engine::Method("ClicBtn", &SellMaterialWindow::ClicBtn))

protected:
    void OnInitGUI() override;

private:
    // The material of the sale in flight, whose owned count its answer sets
    // (the popup may show another by then).
    MaterialItemTable* m_SoldMIT = nullptr;
};

}  // namespace game
