#pragma once
// The shop's buy confirmation: a plain object owned by the shop with a
// preview of the goods being bought.

namespace engine {
class SceneObject;
}

namespace game {

class BuyGoldSlot;

class ShopBuyPopUpWindow {
public:
    static constexpr int kPanelId = 5010;
    static constexpr int kPreviewSlotId = 5011;

    // Builds the popup and its preview under the shop's panel.
    static void BuildWidgets(engine::SceneObject& shopPanel);

    void InitGUI();
    void OpenWindow(BuyGoldSlot* _Slot);
    void CloseWindow();

    engine::SceneObject* m_MainPanel = nullptr;
    BuyGoldSlot* m_CurSelectItemSlot = nullptr;
    bool m_isVisible = false;
};

}  // namespace game
