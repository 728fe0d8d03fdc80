/*
 * Shows one shop row as picture, name, price icon and price, and passes a tap to the shop window.
 * BuildRow makes the widgets, SetData fills them from the row and remembers it, and ClickBtn hands
 * over the slot itself, so the shop window can read the row from it.
 */
#include "items/BuyGoldSlot.h"

#include "core/Main.h"
#include "data/ItemRows.h"
#include "engine/SceneObject.h"
#include "items/ShopWindow.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

void BuyGoldSlot::BuildRow(engine::SceneObject& row) {
    BuyGoldSlot* slot = row.AddComponent<BuyGoldSlot>();
    slot->m_FocusFrameObj = row.CreateChild("FocusFrame");
    // Hidden at the start; a new slot is not selected.
    slot->m_FocusFrameObj->SetActive(false);
    slot->m_ItemImageSprite = row.CreateChild("ItemImage")->AddComponent<widgets::Sprite>();
    slot->m_ItemNameLabel = row.CreateChild("ItemName")->AddComponent<widgets::Label>();
    slot->m_NeedItemTypeSprite = row.CreateChild("NeedItemType")->AddComponent<widgets::Sprite>();
    slot->m_NeedPriceLabel = row.CreateChild("NeedPrice")->AddComponent<widgets::Label>();
    row.AddComponent<widgets::Button>();
    row.AddComponent<widgets::ClickMessageSender>(&row, "ClickBtn");
}

void BuyGoldSlot::SetData(ShopTable* _pSHT) {
    // Stored even when null; the widgets are then left as they were.
    m_pSHT = _pSHT;
    if (_pSHT == nullptr) return;
    if (m_ItemImageSprite) m_ItemImageSprite->SetSpriteName(_pSHT->ShopImageName);
    // The name in the player's language, as the purchase messages name the goods.
    if (m_ItemNameLabel) m_ItemNameLabel->SetText(InLanguage(_pSHT->itemname, CommonFuctions::SelectedLanguageIndex()));
    if (m_NeedItemTypeSprite) m_NeedItemTypeSprite->gameObject().SetActive(true);
    // Icon and price text are set for the two currencies; other price types leave both unchanged.
    if (_pSHT->needpricetype == ShopWindow::kJewelPrice || _pSHT->needpricetype == ShopWindow::kGoldPrice) {
        if (m_NeedItemTypeSprite)
            m_NeedItemTypeSprite->SetSpriteName(_pSHT->needpricetype == ShopWindow::kJewelPrice ? "loby_icon_ruby" : "loby_icon_coin");
        if (m_NeedPriceLabel) m_NeedPriceLabel->SetText(text::Format("{0}", _pSHT->needprice));
    }
    // Done after the sprite name is set, because the size is taken from the current picture.
    if (m_ItemImageSprite) m_ItemImageSprite->MakePixelPerfect();
}

void BuyGoldSlot::ClickBtn() {
    if (Main::m_ShopWindow) Main::m_ShopWindow->ClickItemSlot(this);
}

}  // namespace game
