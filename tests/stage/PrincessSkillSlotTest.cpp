/*
 * Takes princess skill buttons through ready, in use and cooling, by taps and by automatic use,
 * and checks how a dress fills them. A tap changes the state at once, but the gauge, the label and
 * the enabled flag follow on a later step, so most checks come after one. The tests build their
 * own skill rows to have known times. The last test uses the loaded tables instead, to show which
 * row lands on which button.
 */
#include "stage/PrincessSkillSlot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/HeroRows.h"
#include "stage/BattleScreenFixture.h"
#include "widgets/Button.h"
#include "text/Format.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game::stagetest {
namespace {

using State = PrincessSkillSlotState;

class PrincessSkillSlotTest : public BattleScreenFixture {
protected:
    // Taps are refused unless the room is playing, so every test starts from there.
    void SetUp() override { Play(); }
    // The index runs through all groups in one list, four buttons to a group: group 1 starts at 4.
    PrincessSkillSlot& Ally(int index) { return *screen().m_IngameAllyPrincessSkillSlots[static_cast<std::size_t>(index)]; }
    PrincessSkillSlot& Enemy(int index) { return *screen().m_IngameEnemyPrincessSkillSlots[static_cast<std::size_t>(index)]; }
    // Fills just the fields these tests depend on. Init takes the row by address, so each test
    // keeps its row in a local variable that outlives the steps.
    static PrincessSkillTable Row(int type, float useTime, float coolTime) {
        PrincessSkillTable row;
        row.m_SkillType = type;
        row.m_SkillTime = useTime;
        row.m_CoolTime = coolTime;
        row.m_SkillIconFileName = "pskill_test";
        return row;
    }
    static float Frame() { return static_cast<float>(harness::ClientHarness::kFrameSeconds); }
};

TEST_F(PrincessSkillSlotTest, AButtonRunsReadyInUseCoolingAndReadyAgain) {
    PrincessSkillTable row = Row(3, 2, 4);
    PrincessSkillSlot& button = Ally(0);
    button.Init(true, 0, &row);
    EXPECT_TRUE(button.gameObject().activeSelf());
    client.Step();
    EXPECT_FLOAT_EQ(button.m_LeftTimeGauge->fillAmount(), 1.0f);

    // A tap outside play does nothing; in play the effect starts on the next step.
    stage().m_RoomState = GAMEROOMSTATE::PAUSE;
    button.ClickBtn();
    EXPECT_EQ(button.m_CurState, State::Enable);
    stage().m_RoomState = GAMEROOMSTATE::PLAYING;
    button.ClickBtn();
    EXPECT_EQ(button.m_CurState, State::UseSkill);
    // The tap has changed only the state; the button itself is switched off by the next step.
    EXPECT_TRUE(button.m_Btn->isEnabled());
    client.Step();
    EXPECT_FALSE(button.m_Btn->isEnabled());
    // One frame of the 2 s use time is gone. The time left is just under 2 s, which the label cuts
    // down to 00:01.
    EXPECT_NEAR(button.m_LeftTimeGauge->fillAmount(), 1.0f - Frame() / 2, 1e-4f);
    EXPECT_EQ(button.m_SkillLeftTimeLabel->text(), "00:01");
    // A tap while in use changes nothing.
    button.ClickBtn();
    EXPECT_EQ(button.m_CurState, State::UseSkill);

    ASSERT_TRUE(client.StepUntil([&] { return button.m_CurState == State::CoolTime; }, 90));
    // The state has just changed, and the gauge is turned round one step later.
    client.Step();
    EXPECT_TRUE(button.m_LeftTimeGauge->invert());
    EXPECT_EQ(button.m_SkillLeftTimeLabel->text(), "");
    client.StepSeconds(2);
    // Half of the 4 s cool time has passed. The tolerance absorbs the extra frame stepped above.
    EXPECT_NEAR(button.m_LeftTimeGauge->fillAmount(), 0.5f, 0.02f);
    ASSERT_TRUE(client.StepUntil([&] { return button.m_CurState == State::Enable; }, 90));
    client.Step();
    EXPECT_TRUE(button.m_Btn->isEnabled());
    EXPECT_FALSE(button.m_LeftTimeGauge->invert());
}

TEST_F(PrincessSkillSlotTest, TimesOfZeroPassThroughWithoutBreakingTheGauge) {
    PrincessSkillTable row = Row(3, 0, 0);
    PrincessSkillSlot& button = Ally(0);
    button.Init(true, 0, &row);
    client.Step();
    button.ClickBtn();
    client.Step();  // in use: its time has run out at once
    EXPECT_EQ(button.m_CurState, State::CoolTime);
    // A share of a zero time would be 0 divided by 0, which is not a number. The gauge must show
    // its end values instead: 0 when the use is over, 1 when the cooling is.
    EXPECT_FLOAT_EQ(button.m_LeftTimeGauge->fillAmount(), 0.0f);
    client.Step();  // cooling: nothing to cool
    EXPECT_EQ(button.m_CurState, State::Enable);
    EXPECT_FLOAT_EQ(button.m_LeftTimeGauge->fillAmount(), 1.0f);
    EXPECT_FALSE(button.m_Btn->isEnabled());
    client.Step();  // ready again two steps after the use ran out
    EXPECT_TRUE(button.m_Btn->isEnabled());
    EXPECT_TRUE(std::isfinite(button.m_LeftTimeGauge->fillAmount()));
}

TEST_F(PrincessSkillSlotTest, AutomaticUseSparesThePlayersOwnGroupAndKindTwo) {
    PrincessSkillTable haste = Row(1, 5, 30);
    PrincessSkillTable guard = Row(2, 5, 30);
    Ally(0).Init(true, 0, &haste);  // the player's group: its switch starts off
    Ally(4).Init(true, 1, &haste);  // a friend's group
    Enemy(0).Init(false, 0, &haste);
    Enemy(1).Init(false, 0, &guard);  // kind 2: only a tap uses it
    // Long enough for automatic use to begin, yet shorter than the 5 s use time, so a button that
    // fired cannot already be back at Enable.
    client.StepSeconds(1.2);
    EXPECT_EQ(Ally(0).m_CurState, State::Enable);
    EXPECT_NE(Ally(4).m_CurState, State::Enable);
    EXPECT_NE(Enemy(0).m_CurState, State::Enable);
    EXPECT_EQ(Enemy(1).m_CurState, State::Enable);
    // In PvP every princess waits for her button.
    PrincessSkillTable cheer = Row(3, 5, 30);
    stage().m_StageType = StageType::PVP;
    // An enemy's button of kind 3 falls under neither exception above, so its waiting comes from
    // the stage type.
    Enemy(2).Init(false, 0, &cheer);
    client.StepSeconds(1.2);
    EXPECT_EQ(Enemy(2).m_CurState, State::Enable);
}

TEST_F(PrincessSkillSlotTest, TheTimeLabelTruncatesAndDropsTheHours) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Seconds are cut, not rounded: 59.99 stays 00:59. 3660 s is 1 h 1 min, and without the hour
    // 01:00 remains.
    for (const Case& c : {Case{75.9f, "01:15"}, Case{59.99f, "00:59"}, Case{3660, "01:00"}, Case{0, "00:00"}})
        EXPECT_EQ(PrincessSkillSlot::LeftTimeText(c.seconds), c.text) << c.seconds;
    // Converting a NaN to an integer is undefined in C++, so it needs an answer of its own.
    EXPECT_EQ(PrincessSkillSlot::LeftTimeText(std::nanf("")), "00:00");
}

TEST_F(PrincessSkillSlotTest, ADressFillsItsGroupsButtonsAndOpeningClearsThem) {
    MaterialMixTable dress;
    dress.m_PrincessSkillList = {0, 1};
    screen().InitAllyPrincessSkill(&dress, 1);
    // Compares addresses: the button points at the table's own row. The dress lists two skills, so
    // the group's third button stays hidden.
    EXPECT_EQ(Ally(4).m_pPST, tables().Find_PST_Table(0));
    EXPECT_EQ(Ally(5).m_pPST, tables().Find_PST_Table(1));
    EXPECT_FALSE(Ally(6).gameObject().activeSelf());
    EXPECT_EQ(Ally(4).m_SkillSprite->spriteName(), "pskill_0");
    screen().InitEnemyPrincessSkill(&dress, 0);
    EXPECT_FALSE(Enemy(0).m_isAlly);
    EXPECT_EQ(Enemy(1).m_pPST, tables().Find_PST_Table(1));
    // Opening resets both sides, whichever group was filled.
    screen().OpenWindow();
    EXPECT_EQ(Ally(4).m_CurState, State::None);
    EXPECT_FALSE(Ally(4).gameObject().activeSelf());
    EXPECT_EQ(Enemy(0).m_CurState, State::None);
}

}  // namespace
}  // namespace game::stagetest
