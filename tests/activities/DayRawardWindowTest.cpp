/*
 * Tests the daily reward window: the picture and label of each day's reward, and the stamps on
 * days already collected. The fixture fills the reward table first, because OpenWindow draws the
 * slots from it. OpenWindow takes today's index: earlier days are stamped at once, today's stamp
 * is animated and later days stay bare. The animation is followed by stepping the client's time.
 */
#include "activities/DayRawardWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "activities/DayRewardSlot.h"
#include "activities/RewardWindowFixture.h"
#include "data/ActivityRows.h"
#include "engine/Audio.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

class DayRawardWindowTest : public RewardWindowFixture {
protected:
    DayRawardWindowTest() {
        tables().m_DRT.clear();
        // Even days give 1000 of type 0, odd days 5 of type 1, so slots 0 and 1 cover both types.
        for (int day = 0; day < DayRawardWindow::kSlotCount; ++day) {
            DayRewardTable row;
            row.m_Index = day;
            row.RewardType = day % 2;
            row.RewardCnt = day % 2 == 0 ? 1000 : 5;
            tables().m_DRT.push_back(row);
        }
    }
    DayRawardWindow& window() { return *Main::m_DayRawardWindow; }
    engine::SceneObject& stamp(int day) { return window().m_SlotList[day]->m_GetImageSprite->gameObject(); }
};

TEST_F(DayRawardWindowTest, TheRewardPictureAndNameFollowTheType) {
    window().OpenWindow(0);
    EXPECT_TRUE(window().m_isVisible);
    EXPECT_EQ(window().m_SlotList[0]->m_ItemImageSprite->spriteName(), "ui_shop_coin4");
    EXPECT_EQ(window().m_SlotList[0]->m_ItemNameLabel->text(), "1000G");
    EXPECT_EQ(window().m_SlotList[1]->m_ItemImageSprite->spriteName(), "ui_shop_ruby3");
    EXPECT_EQ(window().m_SlotList[1]->m_ItemNameLabel->text(), "5");
}

TEST_F(DayRawardWindowTest, EarlierDaysAreStampedAndTodayLandsWithTheSound) {
    window().OpenWindow(4);
    for (int day = 0; day < 4; ++day) {
        EXPECT_TRUE(stamp(day).activeSelf()) << day;
        EXPECT_FLOAT_EQ(stamp(day).transform().localScale.x, 1.0f) << day;
    }
    for (int day = 5; day < DayRawardWindow::kSlotCount; ++day) EXPECT_FALSE(stamp(day).activeSelf()) << day;

    ASSERT_TRUE(stamp(4).activeSelf());
    // The stamp starts at double size and fully transparent, then shrinks and fades in. After 1.2
    // seconds it has landed, and its sound has played exactly once.
    EXPECT_FLOAT_EQ(stamp(4).transform().localScale.x, 2.0f);
    EXPECT_FLOAT_EQ(window().m_SlotList[4]->m_GetImageSprite->alpha(), 0.0f);
    client.StepSeconds(1.2);
    EXPECT_FLOAT_EQ(stamp(4).transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(window().m_SlotList[4]->m_GetImageSprite->alpha(), 1.0f);
    EXPECT_EQ(client.runtime().audio().PlayCount(DayRewardSlot::kStampSound), 1u);
}

TEST_F(DayRawardWindowTest, TheLandedStampShakesToBothSidesAndComesHome) {
    window().OpenWindow(4);
    // Home is read before the shake begins; later it would be a displaced position.
    const engine::Vector3 home = stamp(4).transform().localPosition;
    client.StepSeconds(1.0);
    float lowest = 0, highest = 0;
    // Sampling each frame catches the extremes on both sides, which a single look after the shake
    // would miss.
    for (int frame = 0; frame < 30; ++frame) {
        client.Step();
        const float dx = stamp(4).transform().localPosition.x - home.x;
        lowest = std::min(lowest, dx);
        highest = std::max(highest, dx);
    }
    EXPECT_GT(highest, 0.005f);
    EXPECT_LT(lowest, -0.005f);  // the shake curve passes home to the other side
    // Compared exactly: any remainder would leave the stamp off its place.
    EXPECT_EQ(stamp(4).transform().localPosition, home);
}

TEST_F(DayRawardWindowTest, TheCloseButtonClosesTheWindow) {
    window().OpenWindow(0);
    client.Tap(DayRawardWindow::kCloseButtonId);
    EXPECT_FALSE(window().m_isVisible);
}

}  // namespace
}  // namespace game
