// A run that awards a hero shows the hero card first; the result window of
// the run follows when the card closes, by itself after 3 s or when tapped.

#include <gtest/gtest.h>

#include <string>

#include "heroes/CharCardWindow.h"
#include "stage/DayDungeonResultWindow.h"
#include "stage/StageResultWindow.h"
#include "stage/StageRoomFixture.h"

namespace game::stagetest {
namespace {

// Fields: gold, start counter, highest cleared floor, stones, hero flag, hero
// row, unique index, grade, experience, options, card game, rubies.
const std::string kStageClearWithHero = "0`51000`13`11`5,0,0,0,0`1`7`9001`3`0`1,2,3,4`0`1200&";
const std::string kDayClearWithHero = "0`51000`13`11`5,0,0,0,0`1`7`9002`3`0&";

class ResultHeroCardTest : public StageRoomFixture {
protected:
    void SetUp() override {
        SignIn();
        stage().m_CurStageTable = Row(1);
        stage().m_StageType = StageType::Normal;
    }
    CharCardWindow& card() { return *Main::m_CharCardWindow; }
    StageResultWindow& result() { return *Main::m_StageResultWindow; }
};

TEST_F(ResultHeroCardTest, TheStageResultWaitsForTheCardToCloseByItself) {
    ASSERT_EQ(result().RES_StageClear("1", kStageClearWithHero), "1");
    EXPECT_TRUE(card().m_isVisible);
    EXPECT_TRUE(card().m_ResultOpen);
    ASSERT_NE(card().m_pCurCharInvenData, nullptr);
    EXPECT_EQ(card().m_pCurCharInvenData->m_UniqueIndex, 9001);
    EXPECT_FALSE(result().m_isVisible);
    client.StepSeconds(2.9);
    EXPECT_TRUE(card().m_isVisible);
    EXPECT_FALSE(result().m_isVisible);
    client.StepSeconds(0.2);
    EXPECT_FALSE(card().m_isVisible);
    EXPECT_FALSE(card().m_ResultOpen);
    EXPECT_TRUE(result().m_isVisible);
    // The card shown later from anywhere else brings no result back.
    result().CloseWindow();
    card().OpenWindow(card().m_pCurCharInvenData, false, false);
    client.StepSeconds(3.5);
    EXPECT_TRUE(card().m_isVisible);
    card().CloseWindow();
    EXPECT_FALSE(result().m_isVisible);
}

TEST_F(ResultHeroCardTest, TappingTheCardBringsTheResultAtOnce) {
    ASSERT_EQ(result().RES_StageClear("1", kStageClearWithHero), "1");
    client.Step();
    ASSERT_TRUE(client.Tap(CharCardWindow::kCardButtonId));
    EXPECT_FALSE(card().m_isVisible);
    EXPECT_TRUE(result().m_isVisible);
    client.StepSeconds(3.5);
    EXPECT_TRUE(result().m_isVisible);
}

TEST_F(ResultHeroCardTest, TheDayDungeonResultFollowsItsCardToo) {
    Main::m_Stage->m_StageType = StageType::DayDungeon;
    DayDungeonResultWindow& day = *Main::m_DayDungeonResultWindow;
    ASSERT_EQ(day.RES_DayDungeonClear("1", kDayClearWithHero), "1");
    EXPECT_TRUE(card().m_isVisible);
    EXPECT_FALSE(day.m_isVisible);
    client.StepSeconds(3.2);
    EXPECT_FALSE(card().m_isVisible);
    EXPECT_TRUE(day.m_isVisible);
    EXPECT_FALSE(result().m_isVisible);
}

}  // namespace
}  // namespace game::stagetest
