/*
 * Checks how a coupon slot turns its count and position into a picture and a count label. Each
 * case builds a bare scene object with just the two widgets the slot writes to, fills in the
 * slot's fields and then calls SetData, which reads them. No window or server takes part.
 */
#include "activities/ChickenCouponCntSlot.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

TEST(ChickenCouponCntSlotTest, ThePictureFollowsTheCountAndPosition) {
    struct Case {
        int cnt, slot;
        std::string sprite;  // "kept": unchanged
    };
    // With a positive count, positions 0 to 3 have their own pictures and position 4 changes
    // nothing. With a count of zero, position 3 has a special empty picture and the others tried,
    // even 7, share coupon_empty.
    const Case cases[] = {
        {2, 0, "item_36"}, {2, 1, "item_35"}, {1, 2, "item_34"}, {9, 3, "ui_couponwindowicon"},
        {5, 4, "kept"},    {0, 3, "coupon_checken_empty"},       {0, 0, "coupon_empty"}, {0, 7, "coupon_empty"},
    };
    engine::ManualClock clock;
    engine::Runtime runtime(clock);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cnt) + " at " + std::to_string(c.slot));
        engine::SceneObject* object = runtime.CreateObject("Coupon");
        auto* slot = object->AddComponent<ChickenCouponCntSlot>();
        slot->m_CouponImage = object->CreateChild("Image")->AddComponent<widgets::Sprite>();
        slot->m_CouponCntLabel = object->CreateChild("Count")->AddComponent<widgets::Label>();
        // A known name beforehand makes "left unchanged" visible.
        slot->m_CouponImage->SetSpriteName("kept");
        slot->m_CurCnt = c.cnt;
        slot->m_SlotIndex = c.slot;
        slot->SetData();
        EXPECT_EQ(slot->m_CouponImage->spriteName(), c.sprite);
        EXPECT_EQ(slot->m_CouponCntLabel->text(), "x " + std::to_string(c.cnt));
    }
}

}  // namespace
}  // namespace game
