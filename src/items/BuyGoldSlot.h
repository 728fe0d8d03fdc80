#pragma once
// One goods slot of the shop (and the buy popup's preview): picture, name,
// currency icon and price of a shop row; a tap selects it.

#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

struct ShopTable;

class BuyGoldSlot : public engine::Component {
public:
    static void BuildRow(engine::SceneObject& row);

    void SetData(ShopTable* _pSHT);
    void ClickBtn();

    bool m_isUse = false;
    engine::SceneObject* m_FocusFrameObj = nullptr;
    widgets::Sprite* m_ItemImageSprite = nullptr;
    widgets::Label* m_ItemNameLabel = nullptr;
    widgets::Sprite* m_NeedItemTypeSprite = nullptr;
    widgets::Label* m_NeedPriceLabel = nullptr;
    ShopTable* m_pSHT = nullptr;  // not owned

    GC_MESSAGES(engine::Component, engine::Method("ClickBtn", &BuyGoldSlot::ClickBtn))
};

}  // namespace game
