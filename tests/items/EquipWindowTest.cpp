/*
 * Runs the equipment screen from the ownership string through making and rebirth to the numbers on
 * its labels. The tests write levels and materials into the shared table rows, then open the
 * screen and choose the knight tab, which opens the making window on that slot. Clicks there send
 * requests to a scripted server, whose answer sets gold, levels and materials again. Handlers must
 * be installed before the click, and rows changed behind an open window need an update to be seen.
 * The last tests push levels, counts and option values to the ends of int.
 */
#include "items/EquipWindow.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "activities/CommonRewardWindow.h"
#include "data/ActivityRows.h"
#include "data/CharInvenData.h"
#include "data/CharacterManager.h"
#include "data/HeroRows.h"
#include "items/EqipUpgradeSlot.h"
#include "items/EquipMakingPopUpWindow.h"
#include "items/EquipMakingWindow.h"
#include "items/EquipOwnership.h"
#include "items/EquipSlot.h"
#include "items/EquipSlotWindow.h"
#include "items/EquipSlot_Percent.h"
#include "core/LobbyWindowManager.h"
#include "items/ItemsFixture.h"
#include "items/MaterialItemManager.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {
namespace {

// Recipe indexes of the first two steps in the knight's slot 0 chain, whose step 9 is recipe 109.
constexpr int kKnightSlot0Step0 = 100;
constexpr int kKnightSlot0Step1 = 101;

class EquipWindowTest : public ItemsFixture {
protected:
    EquipMakingWindow& making() { return *Main::m_EquipMakingWindow; }
    widgets::Button& makeButton() { return *making().m_MakingBtn; }
    // Entry 0 of the owned levels is the one these tests use throughout. Empty table entries are
    // skipped.
    void OwnAll(int level) {
        for (auto& row : tables().m_MIX)
            if (row) row->m_isHave[0] = level;
    }
    void OwnNone() { OwnAll(0); }
    // Counts are set, not added, to the given multiple of the recipe's needs. With 2, one making
    // leaves exactly one recipe's worth, so a double deduction would show as 0.
    void GiveNeeds(int recipe, int times) {
        MaterialMixTable& row = Recipe(recipe);
        for (std::size_t j = 0; j < row.m_NeedItemsIndex.size(); ++j) Material(row.m_NeedItemsIndex[j]).m_CurCnt = row.m_NeedItemsCnt[j] * times;
    }
};

TEST_F(EquipWindowTest, TheOwnershipStringSetsLevelsAndTheTopStepFollowsTheThreshold) {
    OwnNone();
    std::vector<std::string> levels(tables().m_MIX.size(), "0");
    // Levels in the string go by position in the table, not by recipe index, so the position has
    // to be looked up. An unknown index gives 0.
    const auto at = [&](int index) {
        for (std::size_t i = 0; i < tables().m_MIX.size(); ++i)
            if (tables().m_MIX[i] && tables().m_MIX[i]->m_iIndex == index) return i;
        return std::size_t{0};
    };
    levels[at(kKnightSlot0Step0)] = "1";
    levels[at(kKnightSlot0Step1)] = "3";
    std::string text;
    for (std::size_t i = 0; i < levels.size(); ++i) text += (i ? "," : "") + levels[i];
    EquipOwnership::ApplyPlayer(text);
    EXPECT_EQ(Recipe(kKnightSlot0Step1).m_isHave[0], 3);
    MaterialMixTable* top = tables().Find_PartMaxMIX_Table(true, 0, 0, 0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->m_iIndex, kKnightSlot0Step1);
    // A level counts the first making too, so level 3 means two rebirths. The mark reads "+2", or
    // "+3" when asked for the state after the next rebirth; level 1 gives no mark instead of "+0".
    EXPECT_EQ(EquipOwnership::RebirthCount(top), 2);
    EXPECT_EQ(EquipSlot::RebirthMark(*top, false), "+2");
    EXPECT_EQ(EquipSlot::RebirthMark(*top, true), "+3");
    EXPECT_EQ(EquipSlot::RebirthMark(Recipe(kKnightSlot0Step0), false), "");

    // A shorter or damaged string leaves the rows it does not reach.
    EXPECT_FALSE(EquipOwnership::StoreOwnedLevels(tables(), 0, "5,x"));
    EXPECT_EQ(Recipe(kKnightSlot0Step1).m_isHave[0], 3);
    EXPECT_TRUE(EquipOwnership::StoreOwnedLevels(tables(), 0, ""));
}

TEST_F(EquipWindowTest, RebirthMaterialsFollowTheRebirthRowLevel) {
    struct Case {
        int level, material, grade, countTens;
    };
    // b = ((a - 1) mod 10) + 1, grade = b x 0.5 + 0.999, count = 10 x ((a - 1) / 10 + 1) x p.
    const Case cases[] = {{1, 1, 1, 1}, {2, 2, 1, 1}, {3, 3, 2, 1}, {10, 10, 5, 1}, {11, 1, 1, 2}, {21, 1, 1, 3}, {50, 10, 5, 5}};
    // Level 50 traced: 49 mod 10 + 1 = 10, so material 10; 10 x 0.5 + 0.999 = 5.999, cut to grade
    // 5; 49 / 10 + 1 = 5 in whole numbers, so 10 x 5 x 40 = 2000 pieces. Level 11 starts over at
    // material 1 but doubles the count to 800.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(EquipOwnership::RebirthMaterial(c.level), c.material);
        EXPECT_EQ(EquipOwnership::RebirthMaterialGrade(c.material), c.grade);
        EXPECT_EQ(EquipOwnership::RebirthMaterialCount(c.level, 40.0f), 10 * c.countTens * 40);
    }
}

TEST_F(EquipWindowTest, EfficiencyColourBands) {
    // Values stand on both sides of each border, which shows that 50, 100 and 200 already belong
    // to the higher band.
    const std::pair<int, const char*> bands[] = {{0, "[1F961F]"}, {49, "[1F961F]"}, {50, "[22af22]"}, {99, "[22af22]"},
                                                 {100, "[26E026]"}, {199, "[26E026]"}, {200, "[22ff22]"}};
    for (auto [value, tag] : bands) EXPECT_EQ(EquipSlot_Percent::ColourTag(value), std::string(tag)) << value;
    EXPECT_EQ(EquipSlot_Percent::PercentText(120), "[26E026]+120%");
    // The slot window wants the bare colour without brackets, yet it must agree with the tag used
    // for the same value above.
    EXPECT_STREQ(EquipSlotWindow::LineColour(120), "26E026");
}

TEST_F(EquipWindowTest, TheMakeButtonFollowsTheShownStepAndTheMaterials) {
    OwnNone();
    ClearMaterials();
    Main::m_LobbyWindowManager->ClickEqip();  // the lobby's equipment button
    EquipWindow& screen = *Main::m_EquipWindow;
    screen.ClickSort1();
    ASSERT_TRUE(making().m_isVisible);
    // -1 means that no step is owned.
    EXPECT_EQ(making().m_DefaultArrayIndex, -1);
    EXPECT_EQ(making().m_pBottomItemMIX, making().m_pTopItemMIX);  // an unowned slot makes step 0 itself
    EXPECT_TRUE(makeButton().gameObject().activeSelf());
    EXPECT_FALSE(makeButton().isEnabled());  // no materials

    GiveNeeds(kKnightSlot0Step0, 3);
    // The material counts were changed directly in their rows, so the button follows only after an
    // update.
    making().UpdateWindow();
    EXPECT_TRUE(makeButton().isEnabled());
    EXPECT_EQ(making().CalculateMakingCnt(), 1);  // equipment one at a time

    making().ClickNextEquip();  // past the owned step: hidden
    EXPECT_FALSE(makeButton().gameObject().activeSelf());
    // Twelve clicks are more than the chain has steps. The index must stop at the last step and,
    // on the way back, at 0, without wrapping round.
    for (int i = 0; i < 12; ++i) making().ClickNextEquip();
    EXPECT_EQ(making().m_CurDisplayArrayIndex, EquipMakingWindow::kLastStep);
    for (int i = 0; i < 12; ++i) making().ClickPreEquip();
    EXPECT_EQ(making().m_CurDisplayArrayIndex, 0);
}

TEST_F(EquipWindowTest, MakingSendsTheRecipeAndAppliesGoldOwnershipAndMaterials) {
    OwnNone();
    ClearMaterials();
    GiveNeeds(kKnightSlot0Step0, 2);
    SetGold(5000);
    // One digit per row with commas between them: three rows would need 3 x 2 - 1 = 5 characters,
    // "0,0,0", with the commas at the odd positions.
    std::string ownership(tables().m_MIX.size() * 2 - 1, '0');
    for (std::size_t i = 0; i < ownership.size(); ++i)
        if (i % 2 == 1) ownership[i] = ',';
    client.server().Handle("makingitem", [ownership](const devserver::ServerRequest&) {
        return devserver::Reply::Records("1", {{"0", "4000", ownership}});
    });
    const int achievementBefore = Achievement(EquipWindow::kEquipMadeAchievement);
    Main::m_EquipWindow->OpenWindow();
    Main::m_EquipWindow->ClickSort1();
    // Both clicks come before any frame runs, so the first request cannot have been answered when
    // the second arrives.
    making().ClickMakeBtn();
    making().ClickMakeBtn();  // a second tap while the first is in flight sends nothing
    ASSERT_TRUE(client.StepUntilIdle());
    const auto sent = Sent("makingitem");
    ASSERT_EQ(sent.size(), 1u);
    // The vectors are compared in order, so the order of the fields counts as well as their names.
    EXPECT_EQ(KeysOf(sent[0]), (std::vector<std::string>{"select", "UserID", "MIXIndex", "MakingCnt", "NewAchievementState",
                                                         "UserIDLoginKey", "LoginKey"}));
    EXPECT_EQ(sent[0].Value("MIXIndex"), "100");
    EXPECT_EQ(sent[0].Value("MakingCnt"), "1");
    EXPECT_EQ(Gold(), 4000);
    const MaterialMixTable& row = Recipe(kKnightSlot0Step0);
    for (std::size_t j = 0; j < row.m_NeedItemsIndex.size(); ++j)
        EXPECT_EQ(Material(row.m_NeedItemsIndex[j]).m_CurCnt, row.m_NeedItemsCnt[j]);  // lowered once
    EXPECT_EQ(row.m_isHave[0], 0);  // the string of the answer sets the final level
    EXPECT_TRUE(Main::m_CommonRewardWindow->m_isVisible);
    EXPECT_EQ(Achievement(EquipWindow::kEquipMadeAchievement), achievementBefore + 1);
}

TEST_F(EquipWindowTest, RefusedOrDamagedMakingAnswersChangeNothingAndTakeTheAchievementBack) {
    // Three ways to fail: a refusal with result "0" and no records, a success whose gold is not a
    // number, and a success whose record lacks the ownership field. None may apply a part of
    // itself.
    const char* bodies[] = {"", "0`lots`1,2&", "0`5&"};
    OwnNone();
    ClearMaterials();
    GiveNeeds(kKnightSlot0Step0, 2);
    SetGold(5000);
    Main::m_EquipWindow->OpenWindow();
    Main::m_EquipWindow->ClickSort1();
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        const std::string result = std::string(body).empty() ? "0" : "1";
        client.server().Handle("makingitem", [result, body](const devserver::ServerRequest&) { return devserver::Reply::Answer(result, body); });
        // Read anew for each answer. Making raises the achievement with the request, so being
        // equal afterwards means it was taken back.
        const int before = Achievement(EquipWindow::kEquipMadeAchievement);
        making().ClickMakeBtn();
        ASSERT_TRUE(client.StepUntilIdle());
        EXPECT_EQ(Gold(), 5000);
        EXPECT_EQ(Material(Recipe(kKnightSlot0Step0).m_NeedItemsIndex[0]).m_CurCnt, Recipe(kKnightSlot0Step0).m_NeedItemsCnt[0] * 2);
        EXPECT_EQ(Achievement(EquipWindow::kEquipMadeAchievement), before);
    }
}

TEST_F(EquipWindowTest, AtTheChainEndARebirthRowOfLevelZeroOffersNoRebirth) {
    OwnAll(1);
    // Every step is owned, so the chain is at its end, but the rebirth row itself is put at level
    // 0, for which no rebirth material is defined by the 1-based formula.
    if (MaterialMixTable* rebirth = EquipOwnership::RebirthRow(tables(), 0)) rebirth->m_isHave[0] = 0;
    making().OpenWindow(ArmyType::Knight, 0);
    for (int i = 0; i < 12; ++i) making().ClickNextEquip();
    EXPECT_EQ(making().m_pBottomItemMIX, making().m_pTopItemMIX);
    EXPECT_FALSE(making().m_UpgradeEnable);
    EXPECT_EQ(making().m_iResetMIXIndex, -1);
    // The click must end in the message for too few materials, not in a question box.
    making().ClickEquipRebirth();
    ASSERT_FALSE(Queued().empty());
    EXPECT_EQ(Queued().back(), "재료가 부족합니다.");
}

TEST_F(EquipWindowTest, ARebirthSendsTheRebirthRowAndItsAnswerSetsLevelsMaterialsAndGold) {
    constexpr int kKnightSlot0Rebirth = 109;  // step 9, the chain's rebirth row
    OwnAll(1);
    // The first percentage, 40, belongs to grade 1 and is the factor in the material count.
    Main::m_MaterialItemManager->SetServerDropPercentString("40,30,20,15,10,8,6,5,4,3,2");
    ClearMaterials();
    Material(1).m_CurCnt = 400;  // level 1: material 1 (grade 1, 40%) x 10 x 40
    SetGold(10000000);
    Main::m_EquipWindow->OpenWindow();
    Main::m_EquipWindow->ClickSort1();  // the knight tab, slot 0
    ASSERT_EQ(making().m_iResetMIXIndex, kKnightSlot0Rebirth);
    ASSERT_TRUE(making().m_UpgradeEnable);
    // Only the rebirth row gets 2 and only material 1 gets 0, so the checks below can tell that
    // each value reached its own row. Empty table entries add nothing to either string.
    std::string ownership;
    for (auto& row : tables().m_MIX)
        if (row) ownership += std::string(ownership.empty() ? "" : ",") + (row->m_iIndex == kKnightSlot0Rebirth ? "2" : "1");
    std::string materials;
    for (auto& row : tables().m_MIT)
        if (row) materials += std::string(materials.empty() ? "" : ",") + (row->m_iIndex == 1 ? "0" : "7");
    client.server().Handle("equiprebirth", [ownership, materials](const devserver::ServerRequest&) {
        return devserver::Reply::Records("1", {{"0", ownership, materials, "0"}});
    });
    // This click only queues the question. The request goes out after the yes, and the box must be
    // on screen before that can be pressed, hence the wait for isShow.
    making().ClickEquipRebirth();
    ASSERT_FALSE(client.messageBox().m_YesNoWindows.empty());
    EXPECT_EQ(client.messageBox().m_YesNoWindows.back().WindowType, GameMessageType::EquipRebirth);
    ASSERT_TRUE(client.StepUntil([this] { return client.messageBox().isShow; }, 100));
    client.messageBox().ClickYes();
    ASSERT_TRUE(client.StepUntilIdle());
    const auto sent = Sent("equiprebirth");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(KeysOf(sent[0]), (std::vector<std::string>{"select", "UserID", "ResetMIXIndex", "UserIDLoginKey", "LoginKey"}));
    EXPECT_EQ(sent[0].Value("ResetMIXIndex"), std::to_string(kKnightSlot0Rebirth));
    EXPECT_EQ(Recipe(kKnightSlot0Rebirth).m_isHave[0], 2);
    EXPECT_EQ(Material(1).m_CurCnt, 0);
    EXPECT_EQ(Material(2).m_CurCnt, 7);
    EXPECT_EQ(Gold(), 0);
    // The screen redrew: the rebirth mark of the top step and the next material.
    EXPECT_EQ(making().m_EquipSlot->m_BonusPer->text(), "+1");
    EXPECT_FALSE(making().m_UpgradeEnable);  // level 2 asks for material 2, now 7 of 400
}

TEST_F(EquipWindowTest, TheMakingBookkeepingStopsAtTheEndsOfTheRange) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    MaterialMixTable& row = Recipe(kKnightSlot0Step0);
    ASSERT_FALSE(row.m_NeedItemsIndex.empty());
    // Making adds one to the level and takes the needs from the materials. At these two values
    // either step would leave the range of int, so both must stay where they are.
    row.m_isHave[0] = kMost;
    Material(row.m_NeedItemsIndex[0]).m_CurCnt = kLeast;
    // The row being made is set by hand, because the bookkeeping is called here without the click
    // and request that come before it.
    Main::m_EquipWindow->pCurMakingItemMIX = &row;
    Main::m_EquipWindow->ProcessingItemCnts();
    EXPECT_EQ(row.m_isHave[0], kMost);
    EXPECT_EQ(Material(row.m_NeedItemsIndex[0]).m_CurCnt, kLeast);
}

TEST_F(EquipWindowTest, LevelsAndOptionValuesAtTheEndsOfTheRangeReadWithoutOverflow) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    OwnNone();
    // A base row the server set to the lowest level asks nothing beyond being owned.
    Recipe(kKnightSlot0Step0).m_Armor_Pos_Offset = 1;
    Recipe(kKnightSlot0Step0).m_isHave[0] = kLeast;
    Recipe(kKnightSlot0Step1).m_isHave[0] = kMost;
    MaterialMixTable* top = tables().Find_PartMaxMIX_Table(true, 0, 0, 0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->m_iIndex, kKnightSlot0Step1);
    // The knight tab with a party knight of the highest option value, and the upgrade view, over that step.
    auto knight = std::make_shared<CharInvenData>();
    // Army type 0 is the knight. The hero keeps a plain pointer into the table, which must
    // therefore outlive it.
    for (auto& row : tables().m_CHT)
        if (row && row->m_ArmyType == 0) {
            knight->pCHT = &*row;
            break;
        }
    ASSERT_NE(knight->pCHT, nullptr);
    knight->m_BuffValue[0] = kMost;
    // The knight has to be in the party before the screen opens, so that the tab reads its option
    // value.
    Main::m_CharacterManager->m_MYChars[0] = knight;
    Main::m_EquipWindow->OpenWindow();
    Main::m_EquipWindow->ClickSort1();
    // Any text will do: the point is that the sum with the highest option value is worked out
    // without overflow, not what it says.
    EXPECT_FALSE(Main::m_EquipSlotWindow->m_BuffValueLabel[0]->text().empty());
    EqipUpgradeSlot& after = *Main::m_EquipMakingPopUpWindow->m_EquipSlot_After;
    after.SetData(top);
    EXPECT_FALSE(after.m_EffectsLabel[0]->text().empty());
}

}  // namespace
}  // namespace game
