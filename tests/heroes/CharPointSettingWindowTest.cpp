// Stat points: the points left, the plus and minus lines, and pending points
// that belong to the hero they were given for.

#include "heroes/CharPointSettingWindow.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "HeroClient.h"
#include "data/HeroRows.h"
#include "heroes/CharPointLine.h"
#include "heroes/HeroCardText.h"
#include "text/Format.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

using namespace herotest;

// Googletest builds a new fixture for each test, so each one starts with its own client. The
// accessors can be static because they go through Main's static pointers, but they need the scene
// that the client member brings up.
class CharPointSettingWindowTest : public ::testing::Test {
protected:
    static CharPointSettingWindow& window() { return *Main::m_CharPointSettingWindow; }
    // The line that carries the plus and minus buttons and the pending points. The slot runs from
    // 0 to 3; the cast only serves the unsigned index.
    static CharPointLine& after(int slot) { return *window().m_AfterValue[static_cast<std::size_t>(slot)]; }
    bool OkEnabled() { return client.Find<widgets::Button>(CharPointSettingWindow::kOkButtonId)->isEnabled(); }
    HeroClient client;
};

TEST_F(CharPointSettingWindowTest, PointsLeftAreTheLevelLessSpentAndPendingPoints) {
    const Record hero = HeroClient::HeroOf(kHundred);  // level 100
    hero->m_EquipState = {10, 0, 0, 0};
    window().OpenWindow(hero);
    // Level 100 less the 10 points already spent in slot 0.
    EXPECT_EQ(window().m_CurLeftPoint, 90);
    EXPECT_FALSE(OkEnabled());  // nothing pending: nothing to send
    after(1).ClickPlusBtn();
    after(1).ClickPlusBtn();
    after(1).ClickMinusBtn();
    after(2).ClickMinusBtn();  // nothing pending there: no change
    EXPECT_EQ(window().PendingPoints(), (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(window().m_CurLeftPoint, 89);
    EXPECT_TRUE(OkEnabled());
    // 89 of the 100 clicks are taken, one for each point left; the other 11 find none and change
    // nothing.
    for (int i = 0; i < 100; ++i) after(0).ClickPlusBtn();  // only the points left are taken
    EXPECT_EQ(window().m_CurLeftPoint, 0);
    EXPECT_EQ(window().PendingPoints()[0], 89);
}

TEST_F(CharPointSettingWindowTest, PendingPointsDoNotFollowTheWindowToAnotherHero) {
    window().OpenWindow(HeroClient::HeroOf(kHundred));
    // These points are still pending and unsent when the window closes, so anything carried over
    // would show at the next opening.
    for (int i = 0; i < 50; ++i) after(0).ClickPlusBtn();
    window().CloseWindow();
    window().OpenWindow(HeroClient::HeroOf(kTarget));  // level 1: one point
    EXPECT_EQ(window().PendingPoints(), (std::array<int, 4>{}));
    EXPECT_EQ(window().m_CurLeftPoint, 1);
    // Points the hero lacks (spent elsewhere meanwhile) never go out.
    after(0).ClickPlusBtn();
    // One level less one spent and one pending point gives -1. UpdateWindow has to recount from
    // the record, since the test changes it behind the window's back.
    HeroClient::HeroOf(kTarget)->m_EquipState = {1, 0, 0, 0};
    window().UpdateWindow();
    EXPECT_EQ(window().m_CurLeftPoint, -1);
    EXPECT_FALSE(OkEnabled());
    // The handler is called directly, past the disabled button, so it has to refuse by itself. The
    // frames after it give a request that was started anyway the time to reach the server.
    window().ClickOkBtn();
    client.h.Step(5);
    EXPECT_TRUE(client.RequestsFor("charpointsetting").empty());
}

TEST_F(CharPointSettingWindowTest, ValuesAtTheIntLimitAddTheirPointsWithoutOverflow) {
    const Record hero = HeroClient::HeroOf(kHundred);  // level 100
    // Slot 0 already holds the largest int, so its one spent point must leave the sum at the limit
    // instead of wrapping it. The points left are 100 - 1 spent - 1 pending = 98.
    hero->m_BuffValue = {std::numeric_limits<int>::max(), 0, 0, 0};
    hero->m_EquipState = {1, 0, 0, 0};
    window().OpenWindow(hero);
    after(0).ClickPlusBtn();
    EXPECT_EQ(window().m_CurLeftPoint, 98);
    EXPECT_EQ(CharPointSettingWindow::SlotValue(*hero, 0), std::numeric_limits<int>::max());
    EXPECT_NE(after(0).m_ValueLabel->text().find(" (1)"), std::string::npos);
    EXPECT_EQ(window().m_BeforeValue[0]->m_GradeIcon->spriteName(), "ui_gradeicon_S");
    EXPECT_EQ(after(0).m_GradeIcon->spriteName(), "ui_gradeicon_S");
}

TEST_F(CharPointSettingWindowTest, EachClassDrawsTheOptionRowsOfItsOwnSlots) {
    // The option rows a slot of each class raises, slots 0 to 3.
    const int optionRows[4][4] = {{24, 22, 28, 18}, {11, 25, 3, 19}, {12, 4, 26, 20}, {27, 21, 5, 13}};
    GameTableManager& tables = *Main::m_GameTableManager;
    for (int armyType = 0; armyType < 4; ++armyType) {
        SCOPED_TRACE(armyType);
        const CharTable* row = nullptr;
        // There is no break, so the last hero row of the class is the one used.
        for (const auto& candidate : tables.m_CHT)
            if (candidate && candidate->m_isMonster == 0 && candidate->m_ArmyType == armyType) row = &*candidate;
        ASSERT_NE(row, nullptr);
        const int uniqueIndex = 500 + armyType;
        client.Own(uniqueIndex, row->m_Index, 6, 380861);  // level 100
        const Record hero = HeroClient::HeroOf(uniqueIndex);
        // Slots 0 and 2 have values and slots 1 and 3 have none, so the loop below visits just 0
        // and 2, and slot 1 serves as the undrawn one.
        hero->m_BuffValue = {60, 0, 199, 0};
        window().OpenWindow(hero);
        after(2).ClickPlusBtn();
        for (int slot : {0, 2}) {
            SCOPED_TRACE(slot);
            // Army type 1 with slot 2, for instance, must draw option row 3.
            const BuffTable* option = tables.Find_BUF_Table(optionRows[armyType][slot]);
            ASSERT_NE(option, nullptr);
            const int value = hero->m_BuffValue[static_cast<std::size_t>(slot)];
            const int pending = slot == 2 ? 1 : 0;
            // The colour is chosen from the value without the pending point and holds for both
            // columns: in slot 2 the after line prints 200 in the colour of 199, although its
            // grade icon has already moved on.
            const std::string coloured = HeroCardText::ColouredTemplate(option->m_MiniShow, value);
            const CharPointLine& before = *window().m_BeforeValue[static_cast<std::size_t>(slot)];
            EXPECT_EQ(before.m_ValueLabel->text(), text::Format(coloured, value));
            EXPECT_EQ(after(slot).m_ValueLabel->text(),
                      text::Format(coloured, value + pending) + text::Format(" ({0})", pending));
        }
        // 199 stays grade C before; the pending point reaches 200, grade B, after.
        EXPECT_EQ(window().m_BeforeValue[2]->m_GradeIcon->spriteName(), "ui_gradeicon_C");
        EXPECT_EQ(after(2).m_GradeIcon->spriteName(), "ui_gradeicon_B");
        EXPECT_EQ(after(1).m_ValueLabel->text(), "");  // a slot worth 0 is not drawn
        window().CloseWindow();
    }
}

}  // namespace
}  // namespace game
