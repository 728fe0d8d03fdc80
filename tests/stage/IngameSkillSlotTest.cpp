#include "stage/IngameSkillSlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "activities/AchievementListWindow.h"
#include "battle/BattleEnums.h"
#include "data/HeroRows.h"
#include "stage/BattleScreenFixture.h"
#include "widgets/Button.h"
#include "text/Format.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"

namespace game::stagetest {
namespace {

// The counter of one achievement type in the counters' text.
int AchievementCount(int type) {
    std::stringstream all(Main::m_AchievementListWindow->CreateAchievementString());
    std::string piece;
    for (int i = 0; std::getline(all, piece, ','); ++i)
        if (i == type) return std::stoi(piece);
    return -1;
}

class IngameSkillSlotTest : public BattleScreenFixture {
protected:
    void SetUp() override {
        Play();
        knight = AddUnit(kKnight, true, 0, 0, 0);
        enemy = AddUnit(kMonster, false, 0, 0, 50);
        ASSERT_NE(knight, nullptr);
        ASSERT_NE(enemy, nullptr);
        // The enemy stands within the knight's skill reach.
        knight->m_CharStateValue.m_CurAttackRange = 100;
        screen().LinkAlly(0, knight);
        card = screen().m_IngameAllySkillSlots[0];
    }
    float& KnightMP() { return mp().m_CurMP[0]; }

    Heron* knight = nullptr;
    Heron* enemy = nullptr;
    IngameSkillSlot* card = nullptr;
};

TEST_F(IngameSkillSlotTest, LinkingShowsTheHerosChosenSkillAndItsCost) {
    EXPECT_EQ(knight->m_IngameSkillSlots, card);
    EXPECT_TRUE(knight->m_isUseSkillBtn);
    EXPECT_TRUE(card->gameObject().activeSelf());
    ASSERT_NE(card->m_pSKT, nullptr);
    const CharTable& row = *knight->Row();
    EXPECT_EQ(card->m_pSKT->m_Index, row.m_SkillArray[0]);
    EXPECT_EQ(card->m_NeedMPLabel->text(), text::Format("{0:N0}", knight->m_CharStateValue.m_fSkillNeedMP));
    EXPECT_EQ(card->m_GradeBG->spriteName(), "box_3grade");
    EXPECT_EQ(card->m_ArmyTypeIcon->spriteName(), "card_job_knight");
    EXPECT_EQ(card->m_FaceSprite->spriteName(), row.m_FaceSpriteName);
    // The player's first four cards show their auto toggles; the others stay empty.
    EXPECT_TRUE(screen().m_SkillAutoToggle[0]->gameObject().activeSelf());
    EXPECT_FALSE(screen().m_SkillAutoToggle[1]->gameObject().activeSelf());
    EXPECT_FALSE(screen().m_IngameAllySkillSlots[1]->gameObject().activeSelf());
    // Before the first use nothing divides: the slider is empty.
    client.Step();
    EXPECT_FLOAT_EQ(card->m_CoolTimeSlider->value(), 0.0f);
}

TEST_F(IngameSkillSlotTest, ATapOrdersTheSkillOnceAndStartsItsCoolTime) {
    const float cost = card->GetNeedMP();
    ASSERT_GT(cost, 1.0f);
    const int usedBefore = AchievementCount(5);
    KnightMP() = cost;
    card->ClickBtn();
    EXPECT_TRUE(knight->m_UseSkillOn);
    EXPECT_FLOAT_EQ(KnightMP(), 0.0f);
    EXPECT_FLOAT_EQ(card->m_SkillCoolTimeLeftTime, IngameSkillSlot::kBaseCoolTime);
    EXPECT_FLOAT_EQ(knight->m_CharStateValue.m_OneStageUseMP, cost);
    EXPECT_EQ(AchievementCount(5), usedBefore + 1);
    // A pending order refuses a second tap.
    KnightMP() = 100;
    card->ClickBtn();
    EXPECT_FLOAT_EQ(KnightMP(), 100.0f);
    // The cool time runs on the game clock and the slider follows it.
    client.StepSeconds(1.5);
    EXPECT_NEAR(card->m_CoolTimeSlider->value(), 0.5f, 0.05f);
}

TEST_F(IngameSkillSlotTest, EachFailedConditionLeavesTheUnitAndTheMPAlone) {
    const float cost = card->GetNeedMP();
    struct Case {
        const char* name;
        GAMEROOMSTATE state;
        float mp;
        float enemyX;
        float coolLeft;
    };
    const Case cases[] = {
        {"not playing", GAMEROOMSTATE::PAUSE, 100, 50, 0},
        {"MP short by more than 0.5", GAMEROOMSTATE::PLAYING, cost - 0.6f, 50, 0},
        {"no enemy within reach", GAMEROOMSTATE::PLAYING, 100, 100000, 0},
        {"cool time running", GAMEROOMSTATE::PLAYING, 100, 50, 1},
    };
    for (const Case& c : cases) {
        stage().m_RoomState = c.state;
        KnightMP() = c.mp;
        enemy->SetLocalPosition({c.enemyX, 0, 0});
        card->m_SkillCoolTimeLeftTime = c.coolLeft;
        card->ClickBtn();
        EXPECT_FALSE(knight->m_UseSkillOn) << c.name;
        EXPECT_FLOAT_EQ(KnightMP(), c.mp) << c.name;
    }
    // MP up to half a point short is enough, and the pool stops at 0.
    stage().m_RoomState = GAMEROOMSTATE::PLAYING;
    enemy->SetLocalPosition({50, 0, 0});
    card->m_SkillCoolTimeLeftTime = 0;
    KnightMP() = cost - 0.4f;
    card->ClickBtn();
    EXPECT_TRUE(knight->m_UseSkillOn);
    EXPECT_FLOAT_EQ(KnightMP(), 0.0f);
}

TEST_F(IngameSkillSlotTest, CoolTimeRunesOfThreeSecondsOrMoreLeaveNoCoolTimeAndNoBrokenSlider) {
    // Rune row 1 of the sample data cuts the cool time by 5 s.
    m_Records[0]->m_RuneIndexes = {1, -1, -1, -1, -1};
    EXPECT_FLOAT_EQ(card->GetCoolTime(), -2.0f);
    KnightMP() = 100;
    card->ClickBtn();
    ASSERT_TRUE(knight->m_UseSkillOn);
    client.Step();
    EXPECT_FLOAT_EQ(card->m_CoolTimeSlider->value(), 0.0f);
    // Once the unit has taken the order, the card takes the next one at once.
    knight->m_UseSkillOn = false;
    KnightMP() = 100;
    card->ClickBtn();
    EXPECT_TRUE(knight->m_UseSkillOn);
}

TEST_F(IngameSkillSlotTest, AutomaticUseFollowsTheGroupSwitchAndTheCardsToggle) {
    KnightMP() = 100;
    // The player's group starts with automatic skills off.
    client.StepSeconds(0.5);
    EXPECT_FALSE(knight->m_UseSkillOn);
    screen().ClickAuto();
    EXPECT_EQ(screen().m_AutoStateLabel->text(), "Auto\nON");
    screen().m_SkillAutoToggle[0]->SetValue(false);
    client.StepSeconds(0.5);
    EXPECT_FALSE(knight->m_UseSkillOn);
    screen().m_SkillAutoToggle[0]->SetValue(true);
    battle().m_fCurAllyFrontLine = 0;
    client.StepSeconds(0.5);
    EXPECT_TRUE(knight->m_UseSkillOn);
    screen().ClickAuto();
    EXPECT_EQ(screen().m_AutoStateLabel->text(), "Auto\nOFF");
    EXPECT_FALSE(battle().m_AutoSkill[0]);
}

TEST_F(IngameSkillSlotTest, AHealWhoseTwoAutomaticChecksPassIsOrderedOnce) {
    // Sample hero row 8 is a healer whose chosen skill heals the weakest ally.
    Heron* healer = AddUnit(8, true, 0, 1, 0);
    ASSERT_NE(healer, nullptr);
    healer->m_CharStateValue.m_CurAttackRange = 100;
    screen().LinkAlly(1, healer);
    IngameSkillSlot* healCard = screen().m_IngameAllySkillSlots[1];
    ASSERT_NE(healCard->m_pSKT, nullptr);
    ASSERT_EQ(healCard->m_pSKT->m_SearchTargetType, static_cast<int>(SearchTargetType::WeekAlly));
    knight->m_CharStateValue.m_CurHP = knight->m_CharStateValue.m_BuffDefaultHP * 0.1;
    battle().m_fCurAllyFrontLine = 0;
    screen().ClickAuto();
    screen().m_SkillAutoToggle[1]->SetValue(true);
    KnightMP() = 100;
    const float cost = healCard->GetNeedMP();
    const int usedBefore = AchievementCount(5);
    client.StepSeconds(0.2);
    EXPECT_TRUE(healer->m_UseSkillOn);
    EXPECT_FLOAT_EQ(KnightMP(), 100 - cost);
    EXPECT_EQ(AchievementCount(5), usedBefore + 1);
}

TEST_F(IngameSkillSlotTest, ADeadUnitDisablesItsCardAndLetsGo) {
    client.Step();
    knight->m_isDie = true;
    client.Step();
    EXPECT_EQ(card->m_MasterHeron, nullptr);
    EXPECT_FALSE(card->m_Btn->isEnabled());
    EXPECT_FLOAT_EQ(card->m_CoolTimeSlider->value(), 1.0f);
    EXPECT_TRUE(card->m_DieMaskRoot->activeSelf());
    // Opening the screen again clears every card.
    screen().OpenWindow();
    EXPECT_FALSE(card->gameObject().activeSelf());
}

TEST_F(IngameSkillSlotTest, AHeroWithoutASkillRowLeavesTheCardHiddenAndEmptyWithItsLastPicture) {
    // The card shows the knight with its MP at hand, and a death mask an
    // earlier unit left.
    KnightMP() = 100;
    client.Step();
    ASSERT_TRUE(card->m_Btn->isEnabled());
    ASSERT_TRUE(card->m_CoolTimeSlider->gameObject().activeSelf());
    card->m_DieMaskRoot->SetActive(true);
    const std::string picture = card->m_SkillSprite->spriteName();
    ASSERT_FALSE(card->m_NeedMPLabel->text().empty());

    Heron* skillless = AddUnit(kKnight, true, 0, 1, 0);
    ASSERT_NE(skillless, nullptr);
    skillless->m_pCharInvenData->m_SkillIndexi = 99;  // no entry of the hero row's skills
    card->Init(skillless);
    EXPECT_EQ(card->m_pSKT, nullptr);
    EXPECT_EQ(card->m_MasterHeron, nullptr);
    EXPECT_FALSE(card->gameObject().activeSelf());
    EXPECT_EQ(card->m_NeedMPLabel->text(), "");
    EXPECT_EQ(card->m_SkillNameLabel->text(), "");
    EXPECT_FALSE(card->m_Btn->isEnabled());
    EXPECT_FALSE(card->m_CoolTimeSlider->gameObject().activeSelf());
    EXPECT_FALSE(card->m_DieMaskRoot->activeSelf());
    EXPECT_EQ(card->m_SkillSprite->spriteName(), picture);
}

}  // namespace
}  // namespace game::stagetest
