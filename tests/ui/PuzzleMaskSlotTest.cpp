/*
 * Checks that a mask slot takes its centre size from an atlas sprite, arranges border sprites
 * around it and moves the whole mask to a given place.
 */
#include "ui/PuzzleMaskSlot.h"

#include <gtest/gtest.h>

#include <memory>

#include "widgets/Atlas.h"
#include "widgets/FrameDriver.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

TEST(PuzzleMaskSlotTest, TheBordersFitAroundTheCentreSprite) {
    widgets_test::FrameDriver scene;
    auto atlas = std::make_shared<widgets::Atlas>("Tutorial");
    atlas->AddSprite("hole_piece", 120, 80);
    engine::SceneObject* mask = scene.runtime.CreateObject("Mask");
    auto* slot = mask->AddComponent<PuzzleMaskSlot>();
    // Pointers to the slot's own fields, so the loop can assign each part as well as set it up.
    widgets::Sprite** parts[] = {&slot->m_c, &slot->m_l, &slot->m_r, &slot->m_t, &slot->m_b};
    for (widgets::Sprite** part : parts) {
        *part = mask->CreateChild("Part")->AddComponent<widgets::Sprite>();
        (*part)->SetAtlas(atlas);
        (*part)->gameObject().transform().localPosition = engine::Vector3(-3, 4, 5);
    }
    slot->SetMask("hole_piece", 30, -40);
    EXPECT_EQ(slot->m_c->spriteName(), "hole_piece");
    EXPECT_EQ(slot->m_c->width(), 120);
    EXPECT_EQ(slot->m_c->height(), 80);
    // Only x changes, to the sprite's width of 120; y and z keep their starting values.
    EXPECT_EQ(slot->m_r->gameObject().transform().localPosition, engine::Vector3(120, 4, 5));
    EXPECT_EQ(slot->m_t->width(), 120);
    EXPECT_EQ(slot->m_b->width(), 120);
    // Only y changes, to minus the sprite's height of 80.
    EXPECT_EQ(slot->m_b->gameObject().transform().localPosition, engine::Vector3(-3, -80, 5));
    // The left border keeps its starting position, and its width does not follow the sprite's 120.
    EXPECT_EQ(slot->m_l->gameObject().transform().localPosition, engine::Vector3(-3, 4, 5));
    EXPECT_EQ(slot->m_l->width(), 100);
    EXPECT_EQ(mask->transform().localPosition, engine::Vector3(30, -40, 0));
}

}  // namespace
}  // namespace game
