/*
 * Checks that a sprite takes its size from the atlas entry its name selects, and which fill
 * amounts and colours it keeps. The fixture gives the sprite an atlas with two entries of
 * different sizes.
 */
#include "widgets/Sprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameDriver.h"

namespace widgets {
namespace {

class SpriteTest : public ::testing::Test {
protected:
    SpriteTest() {
        // m_atlas gives const access only, so the entries are added through this pointer first.
        auto atlas = std::make_shared<Atlas>("ui_common");
        atlas->AddSprite("card_job_knight", 64, 80);
        atlas->AddSprite("mine_lock", 30, 30);
        m_atlas = atlas;
        sprite = scene.runtime.CreateObject("Sprite")->AddComponent<Sprite>();
        sprite->SetAtlas(m_atlas);
    }

    widgets_test::FrameDriver scene;
    std::shared_ptr<const Atlas> m_atlas;
    Sprite* sprite = nullptr;
};

TEST_F(SpriteTest, MakePixelPerfectTakesTheSpritesOwnSize) {
    sprite->SetSpriteName("card_job_knight");
    // A size unlike the atlas entry's, so that 64 by 80 can only come from MakePixelPerfect.
    sprite->SetDimensions(10, 10);
    sprite->MakePixelPerfect();
    EXPECT_EQ(sprite->width(), 64);
    EXPECT_EQ(sprite->height(), 80);
}

TEST_F(SpriteTest, ASpriteTheAtlasLacksKeepsItsSize) {
    sprite->SetSpriteName("no_such_sprite");
    sprite->SetDimensions(12, 14);
    // The lookup finds no entry, so there is no size to take and 12 by 14 stays.
    sprite->MakePixelPerfect();
    EXPECT_EQ(sprite->width(), 12);
    EXPECT_EQ(sprite->height(), 14);
    EXPECT_EQ(sprite->GetAtlasSprite(), nullptr);
}

TEST_F(SpriteTest, AtlasListsItsSpritesInOrder) {
    EXPECT_EQ(sprite->atlasName(), "ui_common");
    EXPECT_EQ(m_atlas->GetListOfSprites(), (std::vector<std::string>{"card_job_knight", "mine_lock"}));
}

TEST_F(SpriteTest, FillAmountAndTintAreKept) {
    // Amounts beyond either end are pulled to 1 or 0; 0.25 lies inside and passes unchanged.
    sprite->SetFillAmount(1.7f);
    EXPECT_EQ(sprite->fillAmount(), 1.f);
    sprite->SetFillAmount(-1);
    EXPECT_EQ(sprite->fillAmount(), 0.f);
    sprite->SetFillAmount(0.25f);
    EXPECT_EQ(sprite->fillAmount(), 0.25f);
    const engine::Color grey{128 / 255.f, 128 / 255.f, 128 / 255.f, 1};
    sprite->SetColor(grey);
    EXPECT_EQ(sprite->color(), grey);
}

}  // namespace
}  // namespace widgets
