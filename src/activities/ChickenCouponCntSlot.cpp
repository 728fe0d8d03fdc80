/*
 * Chooses a coupon picture from a count and a slot position and writes both picture and count to
 * the slot's widgets.
 */
#include "activities/ChickenCouponCntSlot.h"

#include "text/Format.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

std::string ChickenCouponCntSlot::CouponSpriteName(int cnt, int slotIndex) {
    // Tested before the position: count 0 at position 7 still gives "coupon_empty", while count 2
    // there gives an empty name.
    if (cnt == 0) return slotIndex == 3 ? "coupon_checken_empty" : "coupon_empty";
    switch (slotIndex) {
        case 0: return "item_36";
        case 1: return "item_35";
        case 2: return "item_34";
        case 3: return "ui_couponwindowicon";
        default: return {};
    }
}

void ChickenCouponCntSlot::SetData() {
    const std::string sprite = CouponSpriteName(m_CurCnt, m_SlotIndex);
    if (m_CouponImage && !sprite.empty()) m_CouponImage->SetSpriteName(sprite);
    if (m_CouponCntLabel) m_CouponCntLabel->SetText(text::Format("x {0}", m_CurCnt));
}

}  // namespace game
