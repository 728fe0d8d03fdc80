// The hero detail panel's scene parts: the 3D model (with its fallback and
// layers), the portrait, the five rune slots, the four equipment-efficiency
// slots and the match sprite; and the same model, efficiency slots and skill
// line on the before-and-after card of the growth windows.

#include "heroes/CharCardInfoSlot.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "HeroClient.h"
#include "battle/BattleManager.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "heroes/BeforeChar.h"
#include "heroes/CharCardWindow.h"
#include "heroes/CharEnchantWindow.h"
#include "heroes/HeroCardParts.h"
#include "heroes/HeroCardText.h"
#include "items/EquipSlot_Percent.h"
#include "items/RuneSlot.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/InGUICharSortingController.h"
#include "ui/NPCTalkSortOrderController.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

using namespace herotest;

// The names of the children of an object that are not being destroyed.
std::vector<std::string> LiveChildren(const engine::SceneObject& object) {
    std::vector<std::string> names;
    for (const engine::SceneObject* child : object.children())
        if (!child->isDestroyed()) names.push_back(child->name());
    return names;
}

class CharCardInfoSlotTest : public ::testing::Test {
protected:
    CharCardInfoSlotTest() {
        engine::Resources& resources = client.h.runtime().resources();
        const auto withPart = [](engine::SceneObject& model) { model.CreateChild("Mesh"); };
        resources.RegisterPrefab("chr_arthur", withPart);
        resources.RegisterPrefab(HeroCardParts::kFallbackModel, withPart);
        resources.RegisterPrefab("npc_arthur", withPart);
    }
    static CharCardInfoSlot& panel() { return *Main::m_CharCardWindow->m_CharCardInfoSlot; }
    static engine::SceneObject& modelHolder() { return panel().m_InGUICharSortingController->gameObject(); }
    static GameTableManager& tables() { return *Main::m_GameTableManager; }

    HeroClient client;
};

TEST_F(CharCardInfoSlotTest, TheModelAndPortraitOfTheRowStandUnderTheirHoldersAndLeaveWithTheCard) {
    const Record arthur = HeroClient::HeroOf(kCapped);  // row 0: model "chr_arthur", portrait "npc_arthur"
    ASSERT_EQ(arthur->pCHT->m_ModelName, "chr_arthur");
    Main::m_CharCardWindow->OpenWindow(arthur, false, false);
    ASSERT_EQ(LiveChildren(modelHolder()), std::vector<std::string>{"chr_arthur"});
    engine::SceneObject& model = *modelHolder().children().back();
    EXPECT_EQ(model.layer(), modelHolder().layer());
    EXPECT_EQ(model.children().front()->layer(), HeroCardParts::kUILayer);
    EXPECT_EQ(LiveChildren(panel().m_NPCRoot->gameObject()), std::vector<std::string>{"npc_arthur"});

    // Another hero replaces both; a row whose model is not a resource shows the grey stand-in.
    const Record other = HeroClient::HeroOf(kFoodA);
    other->pCHT->m_NPCTalkFileName.clear();
    other->pCHT->m_ModelName = "no_such_model";
    Main::m_CharCardWindow->OpenWindow(other, false, false);
    EXPECT_EQ(LiveChildren(modelHolder()), std::vector<std::string>{HeroCardParts::kFallbackModel});
    EXPECT_TRUE(LiveChildren(panel().m_NPCRoot->gameObject()).empty());

    Main::m_CharCardWindow->CloseWindow();
    EXPECT_TRUE(LiveChildren(modelHolder()).empty());
}

TEST_F(CharCardInfoSlotTest, RuneSlotsShowTheHerosRunesAndEfficiencySlotsTheOwnedTopEquipment) {
    ASSERT_GE(tables().m_RNT.size(), 2u);
    const RuneTable& rune = *tables().m_RNT[1];
    const Record hero = HeroClient::HeroOf(kHundred);
    hero->m_RuneIndexes = {rune.m_iIndex, -1, -1, -1, 999999};  // the last names no rune row
    hero->m_BuffValue = {40, 0, 120, 0};
    hero->m_EquipState = {5, 0, 0, 0};
    // The player owns every equipment row of the hero's class once.
    for (auto& row : tables().m_MIX)
        if (row) row->m_isHave[0] = 1;
    Main::m_CharCardWindow->OpenWindow(hero, false, false);

    const RuneSlot& first = *panel().m_RuneSlots[0];
    EXPECT_EQ(first.m_GradeBG->spriteName(), "rune_frame" + std::to_string(rune.RuneGrade));
    EXPECT_EQ(first.m_ItemImageSprite->spriteName(), "rune" + std::to_string(rune.RuneEffects + 1));
    EXPECT_TRUE(first.m_ItemImageSprite->gameObject().activeSelf());
    for (std::size_t k : {1u, 4u}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(panel().m_RuneSlots[k]->m_GradeBG->spriteName(), "rune_frame1");
        EXPECT_FALSE(panel().m_RuneSlots[k]->m_ItemImageSprite->gameObject().activeSelf());
    }

    const int armyType = hero->pCHT->m_ArmyType;
    for (int s = 0; s < CharInvenData::kOptionSlots; ++s) {
        SCOPED_TRACE(s);
        const EquipSlot_Percent& slot = *panel().m_EquipPercentSlots[static_cast<std::size_t>(s)];
        MaterialMixTable* top = tables().Find_PartMaxMIX_Table(true, 0, armyType, s);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(slot.m_pMIX, top);
        EXPECT_EQ(slot.m_ItemImageSprite->spriteName(), top->m_ItemImageFileName);
        const int value = hero->m_BuffValue[static_cast<std::size_t>(s)] + hero->m_EquipState[static_cast<std::size_t>(s)];
        EXPECT_EQ(slot.m_Percent->text(), EquipSlot_Percent::PercentText(value));
    }
    const MatchTable* match = tables().Find_MAT_Table(hero->pCHT->m_iMatchIndex);
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(panel().m_MatchSprite->spriteName(), match->m_FileName);
}

TEST_F(CharCardInfoSlotTest, TheBeforeCardShowsTheModelTheEfficiencySlotsAndTheSkillLine) {
    const Record arthur = HeroClient::HeroOf(kCapped);
    arthur->m_CurExp = 0;  // below the cap: the level-up window opens on it
    Main::m_CharEnchantWindow->OpenWindow(arthur);
    BeforeChar& card = *Main::m_CharEnchantWindow->m_BeforeCharSlot;
    EXPECT_EQ(LiveChildren(card.m_InGUICharSortingController->gameObject()), std::vector<std::string>{"chr_arthur"});
    EXPECT_EQ(card.m_EquipPercentSlots[0]->m_pCharInvenData, &card.m_CharInvenData);  // the card's own copy

    const SkillTable* skill =
        tables().Find_SKT_Table(arthur->pCHT->m_SkillArray[static_cast<std::size_t>(arthur->m_SkillIndexi)]);
    ASSERT_NE(skill, nullptr);
    const float attack = static_cast<float>(CharacterManager::GetAttackPoint(card.m_CharInvenData, false));
    EXPECT_EQ(card.m_SkillExplainLabel->text(), HeroCardText::SkillSpecificString(attack, *skill, *arthur));
    EXPECT_EQ(card.m_SkillIcon->spriteName(), skill->m_SkillIconName);
    EXPECT_TRUE(card.m_SkillIcon->gameObject().activeSelf());

    Main::m_CharEnchantWindow->CloseWindow();
    EXPECT_TRUE(LiveChildren(card.m_InGUICharSortingController->gameObject()).empty());
}

TEST_F(CharCardInfoSlotTest, TheAfterCardEasesDownFromAnExperienceAtTheIntLimit) {
    const Record hero = HeroClient::HeroOf(kTarget);
    hero->m_CurExp = std::numeric_limits<int>::max();  // as an inventory answer may hold it
    Main::m_CharEnchantWindow->OpenWindow(hero);
    const BeforeChar& after = *Main::m_CharEnchantWindow->m_AfterCharSlot;
    // The cap of the grade is below the hero's experience: the card eases down to it.
    const int cap = Main::m_CharEnchantWindow->m_iNewExp;
    ASSERT_LT(cap, std::numeric_limits<int>::max());
    client.h.Step(1);
    EXPECT_GE(after.m_CharInvenData.m_CurExp, cap);
    client.h.StepSeconds(1.5);
    EXPECT_EQ(after.m_CharInvenData.m_CurExp, cap);
}

TEST_F(CharCardInfoSlotTest, TheBeforeCardsOptionBlockSumsTheValuesItHasRowsFor) {
    const Record hero = HeroClient::HeroOf(kHundred);
    const auto lineOf = [&hero](int slot, int value) {
        const BuffTable* option =
            tables().Find_BUF_Table(CommonFuctions::GetArmyTypeBuffIndex(hero->pCHT->m_ArmyType, slot));
        return option ? text::Format(option->m_MiniShow, value) + "\n" : std::string();
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        std::array<int, 4> values;
        std::string expected;
    } cases[] = {
        {{0, 0, 0, 0}, ""},
        {{100, 0, 60, 0}, "40%\n" + lineOf(0, 100) + lineOf(2, 60)},
        // Four values of an answer at the int limit: the percent is held at the limit.
        {{kMax, kMax, kMax, kMax},
         text::Format("{0:N0}%", kMax) + "\n" + lineOf(0, kMax) + lineOf(1, kMax) + lineOf(2, kMax) + lineOf(3, kMax)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.expected);
        hero->m_BuffValue = test.values;
        EXPECT_EQ(BeforeChar::OptionBlock(*hero), test.expected);
    }
}

TEST_F(CharCardInfoSlotTest, OptionLinesAreColouredByTheirTotalAndSkipSlotsWithoutAValue) {
    const Record hero = HeroClient::HeroOf(kHundred);
    for (auto& row : tables().m_MIX)
        if (row) row->m_isHave[0] = 0;  // no equipment: the totals are the values plus the points
    // The line of slot j: the option row's short text in the colour code, the
    // value, then the points on top.
    const auto line = [&hero](int slot, const std::string& colour, int value, int points) {
        const BuffTable* option =
            tables().Find_BUF_Table(CommonFuctions::GetArmyTypeBuffIndex(hero->pCHT->m_ArmyType, slot));
        std::string shown = option ? option->m_MiniShow : std::string();
        for (std::size_t at = shown.find("22ff22"); at != std::string::npos; at = shown.find("22ff22", at + colour.size()))
            shown.replace(at, 6, colour);
        return text::Format(shown, value) + text::Format("+{0}", points);
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        std::array<int, 4> values, points;
        std::string expected;
    } cases[] = {
        {{49, 0, 0, 0}, {0, 0, 0, 0}, line(0, "1F961F", 49, 0) + "\n"},
        {{40, 0, 60, 0}, {10, 0, 39, 0}, line(0, "22af22", 40, 10) + "\n" + line(2, "22af22", 60, 39) + "\n"},
        {{0, 0, 0, 100}, {0, 0, 0, 99}, line(3, "26E026", 100, 99)},
        {{0, 150, 0, 0}, {0, 50, 0, 0}, line(1, "22ff22", 150, 50) + "\n"},
        {{0, 0, 0, 0}, {5, 5, 5, 5}, ""},  // points alone draw no line
        // Values and points of answers at the int limits add up without overflow.
        {{kMax, 0, 0, 0}, {kMax, 0, 0, 0}, line(0, "22ff22", kMax, 0) + "\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.expected);
        hero->m_BuffValue = test.values;
        hero->m_EquipState = test.points;
        Main::m_CharCardWindow->OpenWindow(hero, false, false);
        EXPECT_EQ(panel().m_BuffLabel->text(), test.expected);
    }
}

}  // namespace
}  // namespace game
