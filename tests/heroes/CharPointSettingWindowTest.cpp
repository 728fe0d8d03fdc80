// Stat points: the points left, the plus and minus lines, and pending points
// that belong to the hero they were given for.

#include "heroes/CharPointSettingWindow.h"

#include <gtest/gtest.h>

#include "HeroClient.h"
#include "heroes/CharPointLine.h"

namespace game {
namespace {

using namespace herotest;

class CharPointSettingWindowTest : public ::testing::Test {
protected:
    static CharPointSettingWindow& window() { return *Main::m_CharPointSettingWindow; }
    static CharPointLine& after(int slot) { return *window().m_AfterValue[static_cast<std::size_t>(slot)]; }
    bool OkEnabled() { return client.Find<widgets::Button>(CharPointSettingWindow::kOkButtonId)->isEnabled(); }
    HeroClient client;
};

TEST_F(CharPointSettingWindowTest, PointsLeftAreTheLevelLessSpentAndPendingPoints) {
    const Record hero = HeroClient::HeroOf(kHundred);  // level 100
    hero->m_EquipState = {10, 0, 0, 0};
    window().OpenWindow(hero);
    EXPECT_EQ(window().m_CurLeftPoint, 90);
    EXPECT_FALSE(OkEnabled());  // nothing pending: nothing to send
    after(1).ClickPlusBtn();
    after(1).ClickPlusBtn();
    after(1).ClickMinusBtn();
    after(2).ClickMinusBtn();  // nothing pending there: no change
    EXPECT_EQ(window().PendingPoints(), (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(window().m_CurLeftPoint, 89);
    EXPECT_TRUE(OkEnabled());
    for (int i = 0; i < 100; ++i) after(0).ClickPlusBtn();  // only the points left are taken
    EXPECT_EQ(window().m_CurLeftPoint, 0);
    EXPECT_EQ(window().PendingPoints()[0], 89);
}

TEST_F(CharPointSettingWindowTest, PendingPointsDoNotFollowTheWindowToAnotherHero) {
    window().OpenWindow(HeroClient::HeroOf(kHundred));
    for (int i = 0; i < 50; ++i) after(0).ClickPlusBtn();
    window().CloseWindow();
    window().OpenWindow(HeroClient::HeroOf(kTarget));  // level 1: one point
    EXPECT_EQ(window().PendingPoints(), (std::array<int, 4>{}));
    EXPECT_EQ(window().m_CurLeftPoint, 1);
    // Points the hero lacks (spent elsewhere meanwhile) never go out.
    after(0).ClickPlusBtn();
    HeroClient::HeroOf(kTarget)->m_EquipState = {1, 0, 0, 0};
    window().UpdateWindow();
    EXPECT_EQ(window().m_CurLeftPoint, -1);
    EXPECT_FALSE(OkEnabled());
    window().ClickOkBtn();
    client.h.Step(5);
    EXPECT_TRUE(client.RequestsFor("charpointsetting").empty());
}

}  // namespace
}  // namespace game
