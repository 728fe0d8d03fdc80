/*
 * Checks the equipment album and the grade stars that several item views share, on real windows
 * fed from the loaded tables. A test sets owned levels directly in the recipe rows, opens or
 * updates a window, then reads labels, cards and active star objects. The rows are shared by every
 * window, so a level changed after opening needs an update before the cards follow it. Cards lead
 * to the detail window, which shows different parts for equipment and for dresses.
 */
#include "items/EquipListWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainScene.h"
#include "data/CharInvenData.h"
#include "engine/Resources.h"
#include "engine/Renderer.h"
#include "heroes/CharStarController.h"
#include "items/DressMakingWindow.h"
#include "items/EquipAlbumInfoWindow.h"
#include "items/EquipAlbumSlot.h"
#include "items/EquipSlot.h"
#include "items/EquipSlot_Percent.h"
#include "items/ItemsFixture.h"
#include "items/MaterialInvenSlot.h"
#include "items/RuneMakeWindow.h"
#include "ui/NPCTalkSortOrderController.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"

namespace game {
namespace {

// The result type that marks a recipe row as a dress; the sort order, the first card and the
// detail view all depend on it.
constexpr int kDressResultType = 5;

// The stars a star row shows.
int StarsShown(const CharStarController* stars) {
    // A null controller counts as no stars. Each star's own flag is read, so the count holds even
    // when a parent is hidden.
    int shown = 0;
    if (stars)
        for (const engine::SceneObject* star : stars->m_Stars)
            if (star && star->activeSelf()) ++shown;
    return shown;
}

class EquipListWindowTest : public ItemsFixture {
protected:
    EquipListWindow& album() { return *Main::m_EquipListWindow; }
    EquipAlbumInfoWindow& detail() { return *Main::m_EquipAlbumInfoWindow; }
    // Cards are matched by the row's address, so pass a reference into the table and not a copy.
    // Inactive and unused cards are skipped, which makes null the answer for a row without a card
    // on show.
    EquipAlbumSlot* CardOf(const MaterialMixTable& row) {
        for (EquipAlbumSlot* card : album().gameObject().GetComponentsInChildren<EquipAlbumSlot>(false))
            if (card->m_isUse && card->m_pMIX == &row) return card;
        return nullptr;
    }
    // Table entries can be empty, so each is tested before use. The first match in table order
    // wins.
    const MaterialMixTable* FirstOf(int resultType) {
        for (auto& row : tables().m_MIX)
            if (row && row->m_iResultType == resultType) return &*row;
        return nullptr;
    }
};

TEST_F(EquipListWindowTest, CardsStandDressesFirstThenByGradeAndTheCounterCountsTheMade) {
    // Clearing every level first makes the counter exact: with one recipe then owned it must read
    // "1 / " and the number of non-empty rows.
    for (auto& row : tables().m_MIX)
        if (row) row->m_isHave[0] = 0;
    MaterialMixTable& equipment = Recipe(100);
    equipment.m_isHave[0] = 1;
    album().OpenWindow();
    std::size_t rows = 0;
    for (auto& row : tables().m_MIX)
        if (row) ++rows;
    EXPECT_EQ(album().m_CurEquipCntLabel->text(), "1 / " + std::to_string(rows));

    // Laying the grid out here puts the children in their final order before the list is read.
    album().m_List.m_Grid->Reposition();
    const std::vector<engine::SceneObject*> laid = album().m_List.m_Grid->GetChildList();
    ASSERT_EQ(laid.size(), rows);
    // (dress first, grade) never falls along the laid-out cards.
    int lastKind = -1;
    int lastGrade = 0;
    // The pair (kind, grade) may only stay or rise. Grades 1, 3, 3 among the dresses followed by a
    // grade 1 item pass, because the grade starts over when the kind goes from 0 to 1; a dress
    // after an item fails.
    for (engine::SceneObject* object : laid) {
        const EquipAlbumSlot* card = object->GetComponent<EquipAlbumSlot>();
        ASSERT_NE(card, nullptr);
        const int kind = card->m_pMIX->m_iResultType == kDressResultType ? 0 : 1;
        ASSERT_GE(kind, lastKind) << object->name();
        if (kind == lastKind) {
            EXPECT_GE(card->m_pMIX->m_Grade, lastGrade) << object->name();
        }
        lastKind = kind;
        lastGrade = card->m_pMIX->m_Grade;
    }
    // The loop alone would also pass with no dress at all, so the first card is checked for being
    // one.
    EXPECT_EQ(laid.front()->GetComponent<EquipAlbumSlot>()->m_pMIX->m_iResultType, kDressResultType);

    // A made card shows its stars and opens the detail; a locked card does nothing.
    EquipAlbumSlot* made = CardOf(equipment);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(StarsShown(made->m_CharStarController), equipment.m_Grade);
    EquipAlbumSlot* locked = CardOf(Recipe(101));
    ASSERT_NE(locked, nullptr);
    // The locked card is clicked before the made one, since the detail window stays open once
    // shown and would hide a wrong opening.
    locked->ClickBtn();
    EXPECT_FALSE(detail().m_isVisible);
    made->ClickBtn();
    EXPECT_TRUE(detail().m_isVisible);
    EXPECT_EQ(detail().m_pEqip, &equipment);
    EXPECT_FALSE(detail().m_PrincessSkillRoot->activeSelf());
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with this prefix.
    EXPECT_EQ(detail().m_EquipEffectLabel->text().rfind("- ", 0), 0u);
    EXPECT_EQ(StarsShown(detail().m_EquipSlot->m_CharStarController), equipment.m_Grade);

    // A dress card's detail shows the skills and the MP bonus, no effect line.
    const MaterialMixTable* dress = FirstOf(kDressResultType);
    ASSERT_NE(dress, nullptr);
    Recipe(dress->m_iIndex).m_isHave[0] = 1;
    // The level was written straight into the row, so the album must update before the dress card
    // counts as made and reacts to the click.
    album().UpdateWindow();
    CardOf(*dress)->ClickBtn();
    EXPECT_EQ(detail().m_pEqip, dress);
    EXPECT_TRUE(detail().m_PrincessSkillRoot->activeSelf());
    EXPECT_EQ(detail().m_EquipEffectLabel->text(), "");
    EXPECT_EQ(detail().m_PrincessSkillMPLabel->text().rfind("MP [22ff22]+", 0), 0u);
}

TEST_F(EquipListWindowTest, EveryItemViewDrawsItsGradeStars) {
    MaterialMixTable& row = Recipe(105);  // grade 6
    ASSERT_GT(row.m_Grade, 1);
    engine::SceneObject& root = client.scene().root();
    EquipSlot* slot = EquipSlot::Build(*root.CreateChild("EquipSlotUnderTest"));
    // The slots are built on bare scene objects outside any window, so the stars can come only
    // from the row passed in.
    slot->SetData(&row, EqipSlotOpenType::EquipExplain, ArmyType::Knight, -1);
    EXPECT_EQ(StarsShown(slot->m_CharStarController), row.m_Grade);

    EquipSlot_Percent* percent = EquipSlot_Percent::Build(*root.CreateChild("PercentUnderTest"));
    CharInvenData hero;
    percent->SetData(&hero, &row, ArmyType::Knight, 0);
    EXPECT_EQ(StarsShown(percent->m_CharStarController), row.m_Grade);

    MaterialItemTable& material = Material(61);
    MaterialInvenSlot* materialSlot = MaterialInvenSlot::Build(*root.CreateChild("MaterialUnderTest"));
    materialSlot->SetData(&material, MaterialInvenSlotOpenType::Inven);
    EXPECT_EQ(StarsShown(materialSlot->m_StarController), material.m_Grade);

    DressMakingWindow& dresses = *Main::m_DressMakingWindow;
    dresses.OpenWindow();
    dresses.ClickNextDress();
    ASSERT_NE(dresses.m_pTopItemMIX, nullptr);
    EXPECT_EQ(StarsShown(dresses.m_CharStarController), dresses.m_pTopItemMIX->m_Grade);

    // The rune result: none at opening, the rune's grade once made.
    RuneMakeWindow& runes = *Main::m_RuneMakeWindow;
    runes.OpenWindow();
    EXPECT_EQ(StarsShown(runes.m_ResultRuneSlot->m_CharStarController), 0);
    RuneTable* high = nullptr;
    for (auto& rune : tables().m_RNT)
        if (rune && rune->RuneGrade == 3) high = &*rune;
    ASSERT_NE(high, nullptr);
    // The answer is handed to its handler directly, with no server involved. Backticks part the
    // fields and "&" ends the record; the middle field is the rune's index, from which the grade 3
    // stars follow.
    runes.RES_MakePremiumRune("1", "0`" + std::to_string(high->m_iIndex) + "`0&");
    EXPECT_EQ(StarsShown(runes.m_ResultRuneSlot->m_CharStarController), 3);
}

TEST_F(EquipListWindowTest, TheDressIllustrationIsLiftedAboveTheUI) {
    DressMakingWindow& dresses = *Main::m_DressMakingWindow;
    const MaterialMixTable* dress = FirstOf(kDressResultType);
    ASSERT_NE(dress, nullptr);
    const CharTable* princess = tables().Find_CHT_Table(dress->m_iResultTypeArryIndex);
    ASSERT_TRUE(princess && !princess->m_NPCTalkFileName.empty());
    // The prefab must be registered under the princess's file name before the window opens,
    // because opening is what creates the illustration. Its renderer sits on a child, so the sort
    // order has to reach below the root.
    client.runtime().resources().RegisterPrefab(princess->m_NPCTalkFileName, [](engine::SceneObject& object) {
        object.CreateChild("Face")->AddComponent<engine::Renderer>()->spriteName = "face";
    });
    dresses.OpenWindow();
    ASSERT_NE(dresses.m_NPCRoot, nullptr);
    // Inactive objects are included, so exactly one renderer means the prefab was created once.
    const auto renderers = dresses.m_NPCRoot->gameObject().GetComponentsInChildren<engine::Renderer>(true);
    ASSERT_EQ(renderers.size(), 1u);
    EXPECT_EQ(renderers[0]->sortingOrder, DressMakingWindow::kIllustSortOrder);
}

}  // namespace
}  // namespace game
