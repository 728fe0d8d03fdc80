/*
 * Checks the battle screen piece by piece, with the test setting up the stage row, units, MP or
 * buffs itself instead of playing a stage to its end. Some methods, such as SetLayout and
 * SetNameUI, are called directly and their labels and gauges read right after. The target bar, the
 * warning flash and the banners change over frames, so those tests step the client and sample it
 * in between. Rows, battle data and screen are shared objects: a change made through a reference
 * is what the next screen call or frame sees.
 */
#include "stage/StageWindowManager.h"

#include <gtest/gtest.h>

#include <climits>

#include "data/FileIO.h"
#include "data/ItemRows.h"
#include "data/StageRows.h"
#include "data/UserData.h"
#include "heroes/SummonStoneSlot.h"
#include "stage/BattleScreenFixture.h"
#include "ui/ItemSlot.h"
#include "ui/OptionWindow.h"
#include "widgets/Panel.h"
#include "widgets/Toggle.h"
#include "text/Format.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"

namespace game::stagetest {
namespace {

class StageWindowManagerTest : public BattleScreenFixture {
protected:
    // Makes the row of a floor the stage's current one and returns the table's own row, not a
    // copy, so tests can edit it in place before calling the screen. The floor must exist in the
    // table. EXPECT_NE is used because googletest's ASSERT macros cannot stand in a function that
    // returns a value.
    StageStateTable& UseRow(int floor) {
        StageStateTable* row = tables().Find_SST_Table(floor);
        EXPECT_NE(row, nullptr);
        stage().m_CurStageTable = row;
        return *row;
    }
};

TEST_F(StageWindowManagerTest, TheNormalLayoutPreviewsTheDropTheSummonStoneAndTheGoldFrame) {
    // Five monster levels are run over the same row. The expected values step with the tens of the
    // level: 35 and 39 share stone row 3 and frame 4, while 40 moves both up by one. They also
    // stop at a top: 75 gives stone row 4 and frame 7, not 7 and 8.
    StageStateTable& row = UseRow(1);
    MaterialItemTable* drop = tables().Find_MIT_Table(row.m_DropItemIndex[0]);
    ASSERT_NE(drop, nullptr);
    drop->m_CurCnt = 7;
    struct Case {
        int monsterLevel;
        int stoneRow;
        const char* goldFrame;
    };
    for (const Case& c : {Case{35, 3, "box_4grade"}, Case{39, 3, "box_4grade"}, Case{40, 4, "box_5grade"},
                          Case{75, 4, "box_7grade"}, Case{0, 0, "box_1grade"}}) {
        row.m_iMonsterLevel = c.monsterLevel;
        // SetLayout has to be called again after each change of the row, since the previews are
        // filled in from the row at that moment.
        screen().SetLayout(StageLayout::Normal);
        EXPECT_EQ(screen().m_ResultObtainItemSlots->m_pMIT, drop);
        EXPECT_EQ(screen().m_ResultObtainItemSlots->m_ItemCntLabel->text(), "현재보유:7");
        EXPECT_EQ(screen().m_SummonStoneSlot->m_pSUT, tables().Find_SUT_Table(c.stoneRow)) << c.monsterLevel;
        EXPECT_EQ(screen().m_GoldBg->spriteName(), c.goldFrame) << c.monsterLevel;
    }
    // A row without a drop material shows an empty slot with an empty count.
    row.m_DropItemIndex[0] = -12345;
    screen().SetLayout(StageLayout::Normal);
    EXPECT_EQ(screen().m_ResultObtainItemSlots->m_pMIT, nullptr);
    EXPECT_EQ(screen().m_ResultObtainItemSlots->m_ItemCntLabel->text(), "");
}

// In a normal stage the gauge needs the area's tenth stage and no mine upgrade run; the day
// dungeon shows it regardless of both. Entry 0 of the mine states, holding 4, must read 0.8, and
// entry 95, holding 25, must read 0.75 for weekday 2. A weekday without an entry reads as full.
TEST_F(StageWindowManagerTest, TheRewardGaugeShowsOnAnAreasTenthStageAndInTheDayDungeon) {
    StageStateTable& row = UseRow(9);
    row.m_WMTCategory = 0;
    tables().m_StageMineState[0] = 4;
    tables().m_StageMineState[95] = 25;
    widgets::Slider& gauge = *screen().m_LeftResourceGauge;
    struct Case {
        StageType type;
        int subIndex, mineUpgrade, day;
        bool shown;
        float value;
    };
    // m_MapSubIndex counts from zero, so 9 is the tenth stage; a mine upgrade index of -1 means no
    // upgrade run.
    const Case cases[] = {
        {StageType::Normal, 9, -1, 0, true, 0.8f},       // the area's tenth stage
        {StageType::Normal, 9, 3, 0, false, 0},          // a mine upgrade run of it
        {StageType::Normal, 8, -1, 0, false, 0},         // any other stage
        {StageType::DayDungeon, 8, 3, 2, true, 0.75f},   // the weekday's entry
        {StageType::DayDungeon, 8, -1, INT_MAX, true, 1},  // a weekday out of range has no entry
    };
    for (const Case& c : cases) {
        stage().m_StageType = c.type;
        row.m_MapSubIndex = c.subIndex;
        stage().m_isMineUpdateStageIndex = c.mineUpgrade;
        client.userData().m_CurDay = c.day;
        // 0.5 is none of the expected values, so a gauge that is shown but was not updated fails
        // instead of passing on the value of the case before.
        gauge.SetValue(0.5f);
        screen().SetLayout(StageLayout::Normal);
        EXPECT_EQ(gauge.gameObject().activeSelf(), c.shown) << c.subIndex << " " << c.day;
        if (c.shown) {
            EXPECT_NEAR(gauge.value(), c.value, 1e-5f) << c.subIndex << " " << c.day;
        }
    }
}

// Index 0 is the player's group and 25 the first on the opposing side. SetNameUI leaves a rating
// of 0 blank, while SetNameUI_Raid writes it out.
TEST_F(StageWindowManagerTest, NamesComeFromTheBattleGroupsAndARatingOfZeroStaysEmpty) {
    battle().m_GroupUserName[0] = "Me";
    battle().m_GroupUserBattleRating[0] = 0;
    battle().m_GroupUserName[25] = "Rival";
    battle().m_GroupUserBattleRating[25] = 4321;
    screen().SetNameUI();
    EXPECT_EQ(screen().m_NameLabel[0]->text(), "Me");
    EXPECT_EQ(screen().m_BattleRatingLabel[0]->text(), "");
    EXPECT_EQ(screen().m_NameLabel[25]->text(), "Rival");
    EXPECT_EQ(screen().m_BattleRatingLabel[25]->text(), "전투력 4321");
    screen().SetNameUI_Raid(1, "Friend", 0);
    EXPECT_EQ(screen().m_BattleRatingLabel[1]->text(), "전투력 0");
    // Names typed by players show their brackets instead of colouring the label.
    battle().m_GroupUserName[25] = "[ff0000]Rival";
    screen().SetNameUI();
    // Just the opening bracket is replaced, [ becoming [[], which is enough to keep [ff0000] from
    // being read as a colour tag.
    EXPECT_EQ(screen().m_NameLabel[25]->text(), "[[]ff0000]Rival");
    screen().SetNameUI_Raid(2, "[b]Ally", 10);
    EXPECT_EQ(screen().m_NameLabel[2]->text(), "[[]b]Ally");
}

// The bar belongs to whatever the prince targeted last and is hidden while there is no target. The
// coloured bar jumps to the new health at once; the white one behind it falls with growing speed,
// but follows a heal upwards within one frame.
TEST_F(StageWindowManagerTest, TheTargetBarTrailsFasterAndFasterAndSnapsUpAfterAHeal) {
    Play();
    Heron* prince = AddUnit(kKnight, true, 0, 4, 0);
    Heron* target = AddUnit(kMonster, false, 0, 0, 50);
    ASSERT_NE(prince, nullptr);
    ASSERT_NE(target, nullptr);
    battle().m_MyPrince = prince;
    client.Step();
    EXPECT_FALSE(screen().m_HPBarRoot->activeSelf());
    prince->m_LastTarget = target;
    CharStateValue& stats = target->m_CharStateValue;
    stats.m_CurHP = stats.m_BuffDefaultHP;
    client.Step();
    EXPECT_TRUE(screen().m_HPBarRoot->activeSelf());
    // The text shows the health against m_DefaultHP, while the bar's fractions in this test are
    // set against m_BuffDefaultHP.
    EXPECT_EQ(screen().m_HPLabel->text(),
              text::Format("Lv.{0} ({1:N0}/{2:N0})", stats.m_SettingCharLevel, stats.m_CurHP, stats.m_DefaultHP));
    stats.m_CurHP = stats.m_BuffDefaultHP * 0.2;
    client.Step();
    EXPECT_NEAR(screen().m_HPBar->value(), 0.2f, 1e-4f);
    float previous = screen().m_HPBarWhiteLerp->value();
    float previousFall = 0;
    for (int frame = 0; frame < 5; ++frame) {
        client.Step();
        const float fall = previous - screen().m_HPBarWhiteLerp->value();
        // Starting previousFall at 0 means the very first frame must already fall, and each later
        // one by more than the one before it.
        EXPECT_GT(fall, previousFall);
        previousFall = fall;
        previous = screen().m_HPBarWhiteLerp->value();
    }
    client.StepSeconds(3);
    EXPECT_FLOAT_EQ(screen().m_HPBarWhiteLerp->value(), screen().m_HPBar->value());
    stats.m_CurHP = stats.m_BuffDefaultHP * 0.9;
    client.Step();
    EXPECT_NEAR(screen().m_HPBarWhiteLerp->value(), 0.9f, 1e-4f);
}

// One health point keeps the knight below the warning limit for the whole test, so it is the room
// state alone that stops further flashes after the change to PAUSE.
TEST_F(StageWindowManagerTest, TheLowHealthWarningFlashesOnlyWhilePlaying) {
    Play();
    Heron* knight = AddUnit(kKnight, true, 0, 0, 0);
    ASSERT_NE(knight, nullptr);
    knight->m_CharStateValue.m_CurHP = 1;
    float brightest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        client.Step();
        brightest = std::max(brightest, screen().m_WarningTexture->alpha());
    }
    EXPECT_TRUE(screen().m_isShowWarningTexture);
    EXPECT_GT(brightest, 0.2f);
    EXPECT_LE(brightest, 0.5f);
    // The flash ends by itself; outside play the picture stays dark.
    stage().m_RoomState = GAMEROOMSTATE::PAUSE;
    // Leaving play does not cut a running flash short, so the wait is long enough for it to run
    // out.
    client.StepSeconds(4);
    EXPECT_FALSE(screen().m_isShowWarningTexture);
    EXPECT_FLOAT_EQ(screen().m_WarningTexture->alpha(), 0.0f);
}

// Samples the picture's alpha once a frame to count the rises of one flash and to time it from
// start to end. A check that finds the flash still running must not restart it, or both the count
// and the length would be wrong.
TEST_F(StageWindowManagerTest, TheLowHealthFlashRisesThreeTimesAndANewOneWaitsForItsEnd) {
    Play();
    Heron* knight = AddUnit(kKnight, true, 0, 0, 0);
    ASSERT_NE(knight, nullptr);
    knight->m_CharStateValue.m_CurHP = 1;
    widgets::Sprite& picture = *screen().m_WarningTexture;
    int rises = 0;
    float last = 0, brightest = 0;
    // -1 marks a moment not seen yet, so just the first start and the first end are kept.
    double started = -1, ended = -1;
    // The checks come once a second: the one after the start finds the flash still running.
    for (int frame = 0; frame < 80; ++frame) {
        client.Step();
        const float alpha = picture.alpha();
        if (screen().m_isShowWarningTexture && started < 0) started = client.runtime().time().time;
        if (started >= 0 && !screen().m_isShowWarningTexture && ended < 0) ended = client.runtime().time().time;
        if (alpha > 0 && last == 0) ++rises;
        // The picture may restart without a frame at exactly 0. With samples 0, 0.2, 0.4, 0.1 the
        // step to 0.2 counts as one rise by the test above, and the drop from 0.4 to 0.1 as the
        // second.
        if (alpha < last && alpha > 0) ++rises;  // a restart from 0 within one frame
        brightest = std::max(brightest, alpha);
        last = alpha;
    }
    ASSERT_GE(started, 0.0);
    ASSERT_GE(ended, 0.0);
    EXPECT_EQ(rises, StageWindowManager::kWarningFlashRepeats);
    EXPECT_NEAR(ended - started, StageWindowManager::kWarningFlashRepeats * StageWindowManager::kWarningFlashSeconds,
                0.1);
    EXPECT_LE(brightest, StageWindowManager::kWarningAlpha + 1e-4f);
    EXPECT_GT(brightest, 0.4f);
    EXPECT_FLOAT_EQ(picture.alpha(), 0.0f);
    // With the hero still low, the next check after the end starts the next flash.
    client.StepSeconds(1);
    EXPECT_TRUE(screen().m_isShowWarningTexture);
}

// Showing the text schedules a call by name that runs on the next frame; until then the label is
// held to one line. A frame later it opens to 30 lines, and its five seconds count from the
// scheduled call, not from the showing.
TEST_F(StageWindowManagerTest, TheBuffTextStartsToDisappearOnTheNextFrame) {
    Play();
    battle().m_CharBuffState[0].m_CurBuffEffectString = "HP +5%";
    screen().ShowBuffEffectString(true);
    widgets::Label& label = *screen().m_BuffInfoLabels[0];
    EXPECT_TRUE(screen().IsInvoking("buffeffectstringdisapear"));
    EXPECT_EQ(label.maxLineCount(), 1);
    client.Step();
    EXPECT_FALSE(screen().IsInvoking("buffeffectstringdisapear"));
    const double disappearStarted = client.runtime().time().time;
    client.Step();
    EXPECT_EQ(label.maxLineCount(), 30);
    // It switches off five seconds on.
    while (client.runtime().time().time < disappearStarted + 4.9) {
        client.Step();
        ASSERT_TRUE(label.gameObject().activeSelf()) << client.runtime().time().time;
    }
    client.StepSeconds(0.2);
    EXPECT_FALSE(label.gameObject().activeSelf());
}

// With 50 of 200 MP the gauge is a quarter full, so the effect starts at 0.25 * 340 = 85.
TEST_F(StageWindowManagerTest, TheMPRecoveryEffectStartsAtTheTipOfTheGauge) {
    Play();
    mp().m_MaxMP[0] = 200;
    mp().m_CurMP[0] = 50;
    screen().ShowPrincessMPRecoveryEffect();
    EXPECT_FLOAT_EQ(screen().m_PrincessMPRecoveryEffectRoot->transform().localPosition.x, 0.25f * 340);
    EXPECT_TRUE(screen().m_PrincessMPRecoveryEffectRoot->activeSelf());
    // Opening the screen fills every group's MP, and the player's gauge shows it.
    screen().OpenWindow();
    EXPECT_FLOAT_EQ(mp().m_CurMP[0], mp().m_MaxMP[0]);
    mp().AddMP(true, 0, -mp().m_MaxMP[0] / 2);
    EXPECT_FLOAT_EQ(screen().m_MPBar[0]->value(), 0.5f);
    EXPECT_EQ(screen().m_MPLabel[0]->text(), mp().m_MPGaugeText);
    // Without this, an empty label and an empty gauge text would count as equal in the line
    // before.
    EXPECT_FALSE(mp().m_MPGaugeText.empty());
}

// The wave banner unfolds from a y scale of 0 to 1 and folds back to 0, yet its object stays
// active. The intro banner is told to hide right after it is shown: half faded at 1.5 s, switched
// off by 3.1 s.
TEST_F(StageWindowManagerTest, TheWaveBannerPopsAndFoldsAndTheIntroBannerFadesOut) {
    Play();
    UseRow(1);
    screen().ShowWave(2);
    engine::SceneObject& wave = screen().m_WaveLabel->gameObject();
    EXPECT_TRUE(wave.activeSelf());
    EXPECT_FLOAT_EQ(wave.transform().localScale.y, 0.0f);
    client.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(wave.transform().localScale.y, 1.0f);
    client.StepSeconds(1);
    EXPECT_FLOAT_EQ(wave.transform().localScale.y, 0.0f);
    EXPECT_TRUE(wave.activeSelf());

    screen().ShowStageIntro();
    screen().HideStageIntro();
    auto* banner = screen().m_StageIntroPanel->GetComponent<widgets::Panel>();
    client.StepSeconds(1.5);
    EXPECT_GT(banner->alpha(), 0.0f);
    EXPECT_LT(banner->alpha(), 1.0f);
    client.StepSeconds(1.6);
    EXPECT_FALSE(screen().m_StageIntroPanel->activeSelf());
}

// Passing false picks the opposing side: the text comes from group 25 and goes to label 1, where
// true uses group 0 and label 0. It is still open after 1 s and gone after 5.5 s.
TEST_F(StageWindowManagerTest, TheBuffTextOfASideShowsForFiveSeconds) {
    Play();
    battle().m_CharBuffState[25].m_CurBuffEffectString = "ATK +10%";
    screen().ShowBuffEffectString(false);
    widgets::Label& label = *screen().m_BuffInfoLabels[1];
    EXPECT_EQ(label.text(), "ATK +10%");
    EXPECT_EQ(label.maxLineCount(), 1);
    EXPECT_TRUE(label.gameObject().activeSelf());
    client.StepSeconds(1);
    EXPECT_EQ(label.maxLineCount(), 30);
    client.StepSeconds(4.5);
    EXPECT_FALSE(label.gameObject().activeSelf());
}

// Goes through both directions of the setting: the file's 1,0,1,0 sets the toggles in order, and
// after the fourth is switched on the string built from them reads 1,0,1,1. The write is asserted,
// as the later checks mean nothing without the file.
TEST_F(StageWindowManagerTest, TheSkillAutoTogglesAreKeptInTheLocalFile) {
    ASSERT_TRUE(Main::m_FileIO->writeStringToFile("1,0,1,0", OptionWindow::kAutoToggleFileName));
    Main::m_OptionWindow->LoadAuttoToggleFile();
    EXPECT_TRUE(screen().m_SkillAutoToggle[0]->value());
    EXPECT_FALSE(screen().m_SkillAutoToggle[1]->value());
    EXPECT_TRUE(screen().m_SkillAutoToggle[2]->value());
    screen().m_SkillAutoToggle[3]->SetValue(true);
    EXPECT_EQ(Main::m_OptionWindow->GetAutoToggleString(), "1,0,1,1");
}

}  // namespace
}  // namespace game::stagetest
