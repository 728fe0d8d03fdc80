#pragma once
// A display slot for a count of coupons of one kind: a picture chosen by the
// slot's position (0 to 3) and the count.  Count and position come from the scene.

#include <string>

#include "engine/Component.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

class ChickenCouponCntSlot : public engine::Component {
public:
    // The picture for a count at a position; empty: the picture stays as it is.
    static std::string CouponSpriteName(int cnt, int slotIndex);

    void SetData();

    widgets::Sprite* m_CouponImage = nullptr;
    widgets::Label* m_CouponCntLabel = nullptr;
    int m_CurCnt = 0;
    int m_SlotIndex = 0;
};

}  // namespace game
