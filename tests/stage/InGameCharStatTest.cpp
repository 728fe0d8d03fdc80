/*
 * Checks the card that shows one unit's level, health, options and experience, first on the battle
 * screen and then in the result window. In battle a card is linked to a unit and redraws from that
 * unit's state on the next step, so the tests write the state directly and step the client. In the
 * result window the hero's record takes the whole gain at once, while the card eases a displayed
 * value towards it after a delay. The unit must be linked before the window opens, and the gain
 * has to be set by then too.
 */
#include "stage/InGameCharStat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "stage/BattleScreenFixture.h"
#include "stage/StageRoomFixture.h"
#include "stage/StageResultWindow.h"
#include "text/Format.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"

namespace game::stagetest {
namespace {

class InGameCharStatTest : public BattleScreenFixture {};

TEST_F(InGameCharStatTest, OnTheBattleScreenTheCardFollowsHealthAndDeath) {
    Play();
    Heron* knight = AddUnit(kKnight, true, 0, 0, 0, 4);
    ASSERT_NE(knight, nullptr);
    screen().LinkAlly(0, knight);
    InGameCharStat& card = *screen().m_InGameAllyCharStatSlots[0];
    EXPECT_TRUE(card.gameObject().activeSelf());
    EXPECT_EQ(card.m_GradeBG->spriteName(), "box_4grade");
    EXPECT_EQ(card.m_LevelLabel->text(), "Lv.1");
    EXPECT_EQ(card.m_HPLabel->text(), text::Format("{0:N0}", knight->m_CharStateValue.m_CurHP));
    EXPECT_TRUE(card.m_ExpBar->gameObject().activeSelf());

    // Health is written straight into the unit, without a hit; the card reads the quarter on the
    // next step and sets its bar to 0.25.
    knight->m_CharStateValue.m_CurHP = knight->m_CharStateValue.m_BuffDefaultHP / 4;
    client.Step();
    EXPECT_NEAR(card.m_HpBar->value(), 0.25f, 1e-4f);
    // A unit set up without health shows an empty bar, not a division by zero.
    knight->m_CharStateValue.m_BuffDefaultHP = 0;
    client.Step();
    EXPECT_FLOAT_EQ(card.m_HpBar->value(), 0.0f);
    knight->m_isDie = true;
    client.Step();
    EXPECT_TRUE(card.m_DieRoot->activeSelf());
    // Other modes hide the experience bar.
    stage().m_StageType = StageType::PVP;
    // The mode is set before the second slot is linked, because linking is when the card decides
    // on its experience bar. The same knight serves for both slots, so only the mode differs.
    screen().LinkAlly(1, knight);
    EXPECT_FALSE(screen().m_InGameAllyCharStatSlots[1]->m_ExpBar->gameObject().activeSelf());
}

TEST_F(InGameCharStatTest, TheOptionLabelShowsAQuarterOfTheOptionsWithBuffRows) {
    Play();
    Heron* knight = AddUnit(kKnight, true, 0, 0, 0);
    ASSERT_NE(knight, nullptr);
    // The record behind the first unit added. OptionText takes the unit but reads these values, so
    // changing the record changes the text.
    CharInvenData& record = *m_Records[0];
    EXPECT_EQ(InGameCharStat::OptionText(*knight), "");
    record.m_BuffValue = {10, 0, 7, 0};
    EXPECT_EQ(InGameCharStat::OptionText(*knight), "[22ff22]4%[-]");
    // Values at the edges of the int range add up without overflow.
    record.m_BuffValue = {INT_MAX, 0, INT_MAX, 0};
    // The two values add up to 4294967294, which needs more than 32 bits. A quarter of that is
    // 1073741823.5, expected here as 1073741824. In the small case above, 10 + 7 = 17 gives 4.25
    // and is shown as 4%.
    EXPECT_EQ(InGameCharStat::OptionShare(*knight), 1073741824);
    record.m_BuffValue = {INT_MIN, 0, INT_MIN, 0};
    EXPECT_EQ(InGameCharStat::OptionShare(*knight), -1073741824);
    // Puts back the values that gave 4%, so the 0% below can come only from the missing buff rows.
    record.m_BuffValue = {10, 0, 7, 0};
    // Options whose buff rows are missing count as 0 but still show the line.
    tables().m_BUF.clear();
    EXPECT_EQ(InGameCharStat::OptionText(*knight), "[22ff22]0%[-]");
}

// Sets up one hero in battle and links it to the first card of the result window, for the tests
// that open that window.
class InGameCharStatResultTest : public StageRoomFixture {
protected:
    // The order matters: signing in comes before the hero is looked up, the group is reset before
    // the hero joins it, and the card is linked once the unit exists. A failed ASSERT here makes
    // the test framework skip the test body.
    void SetUp() override {
        SignIn();
        stage().m_CurStageTable = Row(1);
        stage().m_StageType = StageType::Normal;
        hero = Main::m_CharacterManager->GetCharacter(0);
        ASSERT_NE(hero, nullptr);
        battle().ResetGroupInfo();
        unit = battle().AddChar(hero.get(), true, 0, 0, false);
        ASSERT_NE(unit, nullptr);
        result().LinkStateWindow(unit, 0);
    }
    StageResultWindow& result() { return *Main::m_StageResultWindow; }
    InGameCharStat& card() { return *result().m_InGameCharStatSlots[0]; }

    // Shares ownership of the record, so it stays valid while a test compares it with the card.
    // The unit below is a plain pointer and is not owned here.
    std::shared_ptr<CharInvenData> hero;
    Heron* unit = nullptr;
};

TEST_F(InGameCharStatResultTest, TheExperienceMovesASecondAfterTheResultOpensAndArrivesWithin3Seconds) {
    const int before = hero->m_CurExp;
    const int startLevel = CharacterManager::GetLevel(before);
    // Enough experience for several levels.
    const CharLevelTable* target = Main::m_GameTableManager->Find_LVT_Table(startLevel + 3);
    ASSERT_NE(target, nullptr);
    battle().m_ClientStageStartInfo.m_isClear = 0;
    // The gain is chosen so that the total ends one point past the threshold of the third level
    // up: before + (m_iMinExp - before + 1) is m_iMinExp + 1.
    battle().m_ClientStageStartInfo.m_ExpValue = target->m_iMinExp - before + 1;
    result().OpenWindow();
    EXPECT_EQ(card().m_GetExpValueLabel->text(), text::Format("+{0:N0}", battle().m_ClientStageStartInfo.m_ExpValue));
    EXPECT_TRUE(card().m_GetExpValueLabel->gameObject().activeSelf());
    // The record already holds the full total when the window opens; only the value on the card
    // takes time to follow.
    EXPECT_EQ(hero->m_CurExp, target->m_iMinExp + 1);

    // Just short of the one-second delay, so the card must still show the experience from before
    // the battle.
    client.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(card().m_DisplayExp, static_cast<float>(before));
    int banners = 0;
    bool bannerWasShown = false;
    const int startShown = card().m_DisplayLevel;
    for (int frame = 0; frame < 150; ++frame) {
        const int shown = card().m_DisplayLevel;
        client.Step();
        // Counts frames on which the shown level changed, not levels. One frame may pass several
        // levels at once, which is why three levels gained require a count of just one or more.
        if (card().m_DisplayLevel != shown) ++banners;
        bannerWasShown = bannerWasShown || card().m_LevelUpPanel->activeSelf();
    }
    EXPECT_FLOAT_EQ(card().m_DisplayExp, static_cast<float>(hero->m_CurExp));
    EXPECT_EQ(card().m_DisplayLevel, startShown + 3);
    EXPECT_EQ(card().m_LevelLabel->text(), text::Format("Lv.{0}", startLevel + 3));
    EXPECT_GE(banners, 1);
    EXPECT_TRUE(bannerWasShown);
    result().CloseWindow();
}

TEST_F(InGameCharStatResultTest, TheExperienceBarShowsTheEasedExperienceEveryFrameOfTheResult) {
    const int before = hero->m_CurExp;
    const CharLevelTable* next = Main::m_GameTableManager->Find_LVT_Table(CharacterManager::GetLevel(before) + 1);
    ASSERT_NE(next, nullptr);
    battle().m_ClientStageStartInfo.m_isClear = 0;
    // Takes the hero to the next level and then half of what that level needs, so the bar has to
    // finish at about 0.5.
    battle().m_ClientStageStartInfo.m_ExpValue = next->m_iMinExp - before + next->m_iNextLevelNeedExp / 2;
    result().OpenWindow();
    // The expected bar is worked out afresh from the value the card shows in that frame: cut to an
    // int, turned into a gauge and held between 0 and 1.
    const auto gaugeOfShownExp = [this] {
        return std::clamp(CharacterManager::GetExpGauge(static_cast<int>(card().m_DisplayExp)), 0.0f, 1.0f);
    };
    for (int frame = 0; frame < 150; ++frame) {
        client.Step();
        ASSERT_FLOAT_EQ(card().m_ExpBar->value(), gaugeOfShownExp()) << frame;
    }
    ASSERT_FLOAT_EQ(card().m_DisplayExp, static_cast<float>(hero->m_CurExp));
    // Once the experience has arrived, a bar moved by something else is put back the next frame.
    card().m_ExpBar->SetValue(0);
    client.Step();
    EXPECT_FLOAT_EQ(card().m_ExpBar->value(), gaugeOfShownExp());
    // The tolerance allows for the half being an integer division, which can fall short of the
    // exact middle.
    EXPECT_NEAR(card().m_ExpBar->value(), 0.5f, 0.01f);
    result().CloseWindow();
}

// The card keeps the level span of the shown experience while a result is
// shown; the next result reads the level table as it is then.
TEST_F(InGameCharStatResultTest, ALevelTableChangedBetweenTwoResultsIsReadByTheNext) {
    battle().m_ClientStageStartInfo.m_isClear = 0;
    battle().m_ClientStageStartInfo.m_ExpValue = 10;
    result().OpenWindow();
    // Long enough for the first result to finish its delay and its movement, so the second one
    // starts from a card at rest.
    client.StepSeconds(5);
    result().CloseWindow();
    client.Step();
    // Changes the rows in place and skips empty entries. Doubling the need changes the gauge for
    // the same experience, so a level span kept from the first result would give a wrong bar in
    // the loop below.
    for (auto& row : Main::m_GameTableManager->m_LVT)
        if (row) row->m_iNextLevelNeedExp *= 2;
    const float movedBefore = card().m_DisplayExp;
    result().OpenWindow();
    client.StepSeconds(InGameCharStat::kExpDelaySeconds);  // the bar waits as long before it moves
    for (int frame = 0; frame < 150; ++frame) {
        client.Step();
        const float gauge = std::clamp(CharacterManager::GetExpGauge(static_cast<int>(card().m_DisplayExp)), 0.0f, 1.0f);
        ASSERT_FLOAT_EQ(card().m_ExpBar->value(), gauge) << frame;
    }
    // Guards the loop above: had the experience stood still, the bar would have been compared at a
    // single value only.
    EXPECT_GT(card().m_DisplayExp, movedBefore);
    result().CloseWindow();
}

TEST_F(InGameCharStatResultTest, AHeroAtItsLevelCapShowsMax) {
    const CharLevelTable* cap = Main::m_GameTableManager->Find_LVT_Table(CharacterManager::GetMaxLevel(hero->m_CurGrade));
    ASSERT_NE(cap, nullptr);
    // Exactly the threshold of the highest level the hero's grade allows. With a gain of 0 the
    // label would otherwise have only "+0" to show, so "Max" must come from the cap.
    hero->m_CurExp = cap->m_iMinExp;
    battle().m_ClientStageStartInfo.m_ExpValue = 0;
    result().OpenWindow();
    EXPECT_EQ(card().m_GetExpValueLabel->text(), "Max");
    // Unlinked cards stay hidden and show nothing.
    EXPECT_FALSE(result().m_InGameCharStatSlots[1]->gameObject().activeSelf());
    result().CloseWindow();
}

}  // namespace
}  // namespace game::stagetest
