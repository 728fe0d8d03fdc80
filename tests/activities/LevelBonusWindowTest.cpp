/*
 * Runs the level bonus window against a table of four rewards: how the slots draw, how the state
 * text marks rows as taken, and what a claim sends and applies. The fixture's constructor fills
 * the tables and the highest cleared stage, which decide the rows that can be claimed. Some tests
 * open the window and click through a test server; others pass a raw answer straight to
 * RES_GetLevelBonus. Outcomes are read from the state these paths share: the table rows, the slot
 * widgets, the lobby badge, the jewel total and the hero inventory.
 */
#include "activities/LevelBonusWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/LevelRewardSlot.h"
#include "activities/RewardWindowFixture.h"
#include "data/ActivityRows.h"
#include "data/HeroRows.h"
#include "data/CharacterManager.h"
#include "data/ValueController.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

// Type 0 pays jewels and uses the count, so type 0 with 300 draws as "300루비". Types 1, 2 and 3 are
// draw tickets for 5, 6 and 7 star heroes and leave the count at 0.
LevelBonusTable Row(int index, int stage, int type, int cnt) {
    LevelBonusTable row;
    row.m_Index = index;
    row.m_GetStageIndex = stage;
    row.RewardType = type;
    row.RewardCnt = cnt;
    return row;
}

class LevelBonusWindowTest : public RewardWindowFixture {
protected:
    LevelBonusWindowTest() {
        tables().m_LVB = {Row(101, 9, 0, 300), Row(102, 19, 1, 0), Row(103, 29, 2, 0), Row(104, 39, 3, 0)};
        // Stage 28 lies past rows 0 and 1 (stages 9 and 19) and one short of row 2 (stage 29), so
        // exactly two rows can be claimed until a test changes this.
        user().m_UserInfo.m_iMaxClearStageIndex = 28;
        CharTable hero;  // the hero a draw ticket grants
        hero.m_Index = 3;
        tables().m_CHT.emplace_back(hero);
    }
    LevelBonusWindow& window() { return *Main::m_LevelBonusWindow; }
    // Takes the position in the table, not m_Index: at(0) is the row whose index is 101.
    LevelBonusTable& at(std::size_t position) { return *tables().m_LVB[position]; }
    LevelRewardSlot& slot(int i) { return *window().m_SlotList[i]; }
    std::string Badge() { return window().m_LobbyNoticeCntLabel->text(); }
    void ClickGet(int i) { slot(i).gameObject().Find("GetBtn")->GetComponent<widgets::Button>()->Click(); }
};

TEST_F(LevelBonusWindowTest, SlotsShowTheirRewardAndTheBadgeCountsReachableRows) {
    client.Tap(LevelBonusWindow::kLobbyButtonId);
    EXPECT_TRUE(window().m_isVisible);
    const std::pair<std::string, std::string> expected[] = {
        {"ui_shop_ruby5", "300루비"}, {"ui_shop_ticket5s", "5성뽑기"},
        {"ui_shop_ticket6s", "6성뽑기"}, {"ui_shop_ticket7s", "7성뽑기"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(slot(i).m_ItemImageSprite->spriteName(), expected[i].first);
        EXPECT_EQ(slot(i).m_ItemNameLabel->text(), expected[i].second);
        EXPECT_EQ(slot(i).m_LevelLabel->text(), "");
    }
    // Rows for stages 9 and 19 are within 28, those for 29 and 39 are not, which makes two.
    EXPECT_EQ(Badge(), "2");
    EXPECT_TRUE(at(1).m_isGetAble);
    EXPECT_FALSE(at(2).m_isGetAble);
}

TEST_F(LevelBonusWindowTest, TheStateTextMarksTakenRowsAndHidesTheirSlots) {
    // Entries match rows by position, and only "1" means taken. The "2" at position 2 leaves its
    // row untaken, and the missing fourth entry counts as not taken.
    window().GetLevelBonusStateString("0,1,2");
    window().UpdateList();
    EXPECT_FALSE(at(0).m_AlreadyGet);
    EXPECT_TRUE(at(1).m_AlreadyGet);
    EXPECT_FALSE(at(2).m_AlreadyGet);
    EXPECT_FALSE(at(3).m_AlreadyGet);  // beyond the text: not taken
    EXPECT_TRUE(slot(0).gameObject().activeSelf());
    EXPECT_FALSE(slot(1).gameObject().activeSelf());
    // Two rows are within reach, but row 1 is already taken, so one is left to count.
    EXPECT_EQ(Badge(), "1");

    user().m_UserInfo.m_iMaxClearStageIndex = 0;
    tables().m_LVB = {Row(101, 9, 0, 300)};
    window().UpdateList();
    EXPECT_EQ(Badge(), "0");  // the label is set even for none
}

TEST_F(LevelBonusWindowTest, ALockedOrTakenRowSendsNothing) {
    window().GetLevelBonusStateString("1,0,0,0");
    window().OpenWindow();
    // Row 2 needs stage index 29. Players see it as 3-10: chapters hold ten stages and both parts
    // count from one, so 29 / 10 + 1 = 3 and 29 % 10 + 1 = 10.
    ClickGet(2);
    slot(0).ClickGetBtn();  // a taken row's slot is hidden; its button answers all the same
    client.StepUntilIdle();
    EXPECT_EQ(Queued(), (std::vector<std::string>{"3-10 스테이지를 클리어 하셔야 합니다.",
                                                  Message(LevelRewardSlot::kAlreadyTakenNumber)}));
    EXPECT_TRUE(Sent("getlevelbonus").empty());
}

TEST_F(LevelBonusWindowTest, TakingAJewelRewardAppliesTheStateAndTheTotal) {
    client.server().Handle("getlevelbonus", [](const devserver::ServerRequest&) {
        // The -1 stands where a hero reward has its hero index, so no hero is added. 4500 is the
        // new jewel total, not an amount to add, and "1,0,0,0" is the state text that marks row 0
        // as taken.
        return devserver::Reply::Records("1", {{"0", "-1", "0", "0", "4500", "1,0,0,0", "", "0"}});
    });
    window().OpenWindow();
    const std::size_t heroes = Main::m_CharacterManager->m_CharInven.size();
    ClickGet(0);
    ASSERT_TRUE(client.StepUntilIdle());
    const auto sent = Sent("getlevelbonus");
    ASSERT_EQ(sent.size(), 1u);
    // The request names the row by its m_Index, not by its position in the list.
    EXPECT_EQ(sent[0].Value("LVBIndex"), "101");
    EXPECT_EQ(user().m_JewelController->GetValue(), 4500);
    EXPECT_TRUE(at(0).m_AlreadyGet);
    EXPECT_FALSE(slot(0).gameObject().activeSelf());
    EXPECT_EQ(Badge(), "1");
    EXPECT_EQ(Main::m_CharacterManager->m_CharInven.size(), heroes);
}

TEST_F(LevelBonusWindowTest, AHeroRewardJoinsTheInventory) {
    const std::size_t heroes = Main::m_CharacterManager->m_CharInven.size();
    // Backticks part the fields and "&" ends the record. After the leading 0 come hero index 3,
    // unique index 777001, grade 5, jewel total 900, the state text, the option values 7 and 8,
    // and skill index 2.
    EXPECT_EQ(window().RES_GetLevelBonus("1", "0`3`777001`5`900`0,1,0,0`7,8`2&"), "1");
    ASSERT_EQ(Main::m_CharacterManager->m_CharInven.size(), heroes + 1);
    const auto& hero = *Main::m_CharacterManager->m_CharInven.back();
    EXPECT_EQ(hero.m_CharIndex, 3);
    EXPECT_EQ(hero.m_UniqueIndex, 777001);
    EXPECT_EQ(hero.m_CurGrade, 5);
    EXPECT_EQ(hero.m_CurExp, 0);
    EXPECT_EQ(hero.m_BuffValue[0], 7);
    EXPECT_EQ(hero.m_BuffValue[1], 8);
    EXPECT_EQ(hero.m_SkillIndexi, 2);
    EXPECT_TRUE(at(1).m_AlreadyGet);
}

TEST_F(LevelBonusWindowTest, RefusedOrDamagedAnswersApplyNothing) {
    struct Case {
        std::string result, body, returned;
        std::vector<std::string> queued;
    };
    // The damaged bodies carry "1,1,1,1", and most also a readable jewel total, so an answer
    // applied field by field before the bad one was found would show up as a taken row or a
    // changed total.
    const Case cases[] = {
        {"0", "", "0", {""}},
        {"2", "", "2", {}},
        {"1", "0`-1`0`0`4500`1,1,1,1&", "0", {""}},                 // short record
        {"1", "0`-1`0`0`lots`1,1,1,1``0&", "0", {""}},              // not a number
        {"1", "0`3`777001`5`900`1,1,1,1`7,x`2&", "0", {""}},        // option list damaged
        {"1", "0`999999`777001`5`900`1,1,1,1`7`2&", "0", {""}},     // no such hero
        {"1", "0`3`777001`0`900`1,1,1,1`7`2&", "0", {""}},          // grade below 1
        {"1", "0`3`777001`8`900`1,1,1,1`7`2&", "0", {""}},          // grade above 7
    };
    const std::size_t heroes = Main::m_CharacterManager->m_CharInven.size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        ClearQueued();
        // Set again for each case to a value no body contains, so a total taken from an answer
        // cannot go unnoticed.
        user().m_JewelController->SetValue(10);
        EXPECT_EQ(window().RES_GetLevelBonus(c.result, c.body), c.returned);
        EXPECT_EQ(Queued(), c.queued);
        EXPECT_EQ(user().m_JewelController->GetValue(), 10);
        EXPECT_FALSE(at(0).m_AlreadyGet);
        EXPECT_EQ(Main::m_CharacterManager->m_CharInven.size(), heroes);
    }
}

}  // namespace
}  // namespace game
