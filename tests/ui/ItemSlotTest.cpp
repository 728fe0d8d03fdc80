/*
 * Checks the item slot: what it displays for each open type, how it clears, and what its shortcut
 * button does. SetData stores the item, type and value and refreshes the widgets;
 * FindMITFirstStage and the shortcut then work from the stored item. The shortcut compares the
 * first stage that drops the item with the player's furthest cleared stage and opens a message
 * box, either a notice or a question about entering. Tests read the results from the shared talk
 * window scene.
 */
#include "ui/ItemSlot.h"

#include <gtest/gtest.h>

#include <string>

#include "core/NumberedMessage.h"
#include "text/Format.h"
#include "ui/TalkWindowScene.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

using talktest::TalkWindowScene;

// Material 14 is first dropped (as the first drop) by the stage of floor 3.
constexpr int kMaterial = 14;
// Tied to the loaded stage table. The shortcut tests count from this floor and also use it as the
// key for Find_SST_Table, so both constants must follow a change in the data.
constexpr int kFirstDroppingFloor = 3;

// Written as 128/255, about 0.502, which is not the same colour value as 0.5.
const engine::Color kGrey{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1};

class ItemSlotTest : public ::testing::Test {
protected:
    // The two flags ask for the name label and the shortcut button, which the helpers below and
    // most tests need.
    ItemSlotTest() {
        slot = ItemSlot::BuildWidgets(*scene.uiRoot->CreateChild("ItemSlot"), true, true);
        item = scene.tables->Find_MIT_Table(kMaterial);
    }
    bool IconShown() { return slot->m_ItemImageSprite->gameObject().activeSelf(); }
    bool ShortCutShown() { return slot->m_MITShorCutBtn->gameObject().activeSelf(); }
    std::string Count() { return slot->m_ItemCntLabel->text(); }

    TalkWindowScene scene;
    ItemSlot* slot = nullptr;
    MaterialItemTable* item = nullptr;
};

struct SlotCase {
    const char* label;
    ItemSlotOpenType type;
    int owned;
    int value;
    std::string count;
    bool grey;
};

// Adds parameters to the plain fixture, so that the same setup also serves the TEST_F cases below.
class ItemSlotOpenTypeTest : public ItemSlotTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(ItemSlotOpenTypeTest, ShowsTheItemAndTheCountOfItsUse) {
    const SlotCase& c = GetParam();
    ASSERT_NE(item, nullptr);
    // The owned count is read from the table row itself, so it is set there before SetData builds
    // the text.
    item->m_CurCnt = c.owned;
    slot->SetData(item, c.type, c.value);
    EXPECT_EQ(slot->m_pMIT, item);
    EXPECT_EQ(slot->m_ItemSlotOpenType, c.type);
    EXPECT_EQ(slot->m_TempValue, c.value);
    EXPECT_EQ(Count(), c.count);
    EXPECT_TRUE(IconShown());
    EXPECT_TRUE(ShortCutShown());
    EXPECT_EQ(slot->m_ItemImageSprite->spriteName(), item->m_ItemImageFileName);
    EXPECT_EQ(slot->m_ItemImageSprite->color(), c.grey ? kGrey : engine::Color::White());
    EXPECT_EQ(slot->m_GradeBG->spriteName(), text::Format("box_{0}grade", item->m_Grade));
    EXPECT_EQ(slot->m_ItemNameLabel->text(), item->m_ItemName[talktest::kEnglish]);
}

// MakingPopUp shows owned against needed, red while short and green from equality on. StageResult
// shows the amount gained, not the 4 owned, and greys the icon at 0. A value of -1 stands in the
// rows whose type does not use it. The labels become parts of test names, so they must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Types, ItemSlotOpenTypeTest,
    ::testing::Values(SlotCase{"StageList", ItemSlotOpenType::StageList, 4, -1, "", false},
                      SlotCase{"ShowNameOnly", ItemSlotOpenType::ShowNameOnly, 4, -1, "", false},
                      SlotCase{"MakingShort", ItemSlotOpenType::MakingPopUp, 3, 5, "[ff0000]3[-] / 5", false},
                      SlotCase{"MakingEnough", ItemSlotOpenType::MakingPopUp, 5, 5, "[00ff00]5[-] / 5", false},
                      SlotCase{"MakingMore", ItemSlotOpenType::MakingPopUp, 9, 5, "[00ff00]9[-] / 5", false},
                      SlotCase{"ResultGained", ItemSlotOpenType::StageResult, 4, 2, "2", false},
                      SlotCase{"ResultNone", ItemSlotOpenType::StageResult, 4, 0, "0", true},
                      SlotCase{"CurrentCount", ItemSlotOpenType::ShowCurCntOnly, 7, -1, "7", false}),
    [](const ::testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.label); });

TEST_F(ItemSlotTest, NoRowShowsAnEmptySlotWithTheGradeOneFrame) {
    // Filling the slot first gives the null row something to clear: name, count, icon and grade
    // frame would otherwise be empty from the start.
    slot->SetData(item, ItemSlotOpenType::StageResult, 0);
    for (ItemSlotOpenType type : {ItemSlotOpenType::StageList, ItemSlotOpenType::MakingPopUp,
                                  ItemSlotOpenType::StageResult, ItemSlotOpenType::ShowCurCntOnly}) {
        slot->SetData(nullptr, type, 3);
        EXPECT_FALSE(IconShown());
        EXPECT_FALSE(ShortCutShown());
        EXPECT_EQ(Count(), "");
        EXPECT_EQ(slot->m_ItemNameLabel->text(), "");
        EXPECT_EQ(slot->m_GradeBG->spriteName(), "box_1grade");
    }
}

// Slots are reused, so the colour has to be set on each SetData; setting it only for the grey case
// would leave the next icon grey.
TEST_F(ItemSlotTest, AGreyResultIconTurnsWhiteForTheNextItem) {
    slot->SetData(item, ItemSlotOpenType::StageResult, 0);
    slot->SetData(item, ItemSlotOpenType::StageResult, 1);
    EXPECT_EQ(slot->m_ItemImageSprite->color(), engine::Color::White());
}

TEST_F(ItemSlotTest, ASlotWithoutNameAndShortCutStillShowsTheItem) {
    // Built without the optional widgets, so filling, clearing and clicking must all work while
    // they are absent.
    ItemSlot* bare = ItemSlot::BuildWidgets(*scene.uiRoot->CreateChild("Bare"), false, false);
    bare->SetData(item, ItemSlotOpenType::ShowCurCntOnly, -1);
    bare->SetData(nullptr, ItemSlotOpenType::ShowCurCntOnly, -1);
    bare->ClickMITShortCut();
    EXPECT_TRUE(scene.messageBox->m_YesNoWindows.empty());
}

TEST_F(ItemSlotTest, TheFirstDroppingStageIsFoundInTableOrder) {
    slot->SetData(item, ItemSlotOpenType::StageList, -1);
    StageStateTable* stage = slot->FindMITFirstStage();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->m_Floor, kFirstDroppingFloor);
    slot->SetData(nullptr, ItemSlotOpenType::StageList, -1);
    EXPECT_EQ(slot->FindMITFirstStage(), nullptr);
    // A row whose index no stage drops must end the search with null, just like an empty slot.
    MaterialItemTable undropped;
    undropped.m_iIndex = 999999;
    slot->SetData(&undropped, ItemSlotOpenType::StageList, -1);
    EXPECT_EQ(slot->FindMITFirstStage(), nullptr);
}

TEST_F(ItemSlotTest, TheShortCutToAStageTwoFloorsAheadSaysItIsNotOpen) {
    // With stage 1 cleared, stage 2 is the next one open, so floor 3 is still closed.
    scene.user->m_UserInfo.m_iMaxClearStageIndex = kFirstDroppingFloor - 2;
    slot->SetData(item, ItemSlotOpenType::StageList, -1);
    // A marker value: the refused shortcut must leave it alone, while the accepted one in the next
    // test resets it to -1.
    scene.stage->m_isMineUpdateStageIndex = 5;
    widgets::Button::Tap(slot->m_MITShorCutBtn->gameObject());
    ASSERT_EQ(scene.messageBox->m_YesNoWindows.size(), 1u);
    const YesNoWindowElement& box = scene.messageBox->m_YesNoWindows.front();
    EXPECT_EQ(box.WindowType, GameMessageType::NorMessage);
    const StageStateTable* stage = scene.tables->Find_SST_Table(kFirstDroppingFloor);
    EXPECT_EQ(box.exp, text::Format(NumberedMessage::Text(111), stage->m_StageName));
    // The text is also compared in plain words, so a wrong entry under message 111 fails even
    // though the line above would accept it.
    EXPECT_EQ(box.exp, "Stage " + stage->m_StageName + " is not open yet.");
    EXPECT_EQ(scene.messageBox->m_EnterSST, nullptr);
    EXPECT_EQ(scene.stage->m_isMineUpdateStageIndex, 5);
}

TEST_F(ItemSlotTest, TheShortCutToTheNextStageAsksToEnterIt) {
    // Stage 2 is cleared, so floor 3 is exactly one ahead and may be entered.
    scene.user->m_UserInfo.m_iMaxClearStageIndex = kFirstDroppingFloor - 1;
    slot->SetData(item, ItemSlotOpenType::StageList, -1);
    scene.stage->m_isMineUpdateStageIndex = 5;
    widgets::Button::Tap(slot->m_MITShorCutBtn->gameObject());
    ASSERT_EQ(scene.messageBox->m_YesNoWindows.size(), 1u);
    const YesNoWindowElement& box = scene.messageBox->m_YesNoWindows.front();
    EXPECT_EQ(box.WindowType, GameMessageType::EnterStage);
    StageStateTable* stage = scene.tables->Find_SST_Table(kFirstDroppingFloor);
    EXPECT_EQ(box.exp, "Use " + std::to_string(stage->m_NeedTicketCnt) + " ticket(s) to enter stage " +
                           stage->m_StageName + "?");
    // The box keeps the stage so that a later confirmation knows which one to enter.
    EXPECT_EQ(scene.messageBox->m_EnterSST, stage);
    EXPECT_EQ(scene.stage->m_isMineUpdateStageIndex, -1);
}

TEST_F(ItemSlotTest, TheShortCutOfAnEmptySlotDoesNothing) {
    slot->SetData(nullptr, ItemSlotOpenType::StageList, -1);
    // Called directly because the button is hidden on an empty slot; the handler has to check for
    // a missing item itself.
    slot->ClickMITShortCut();
    EXPECT_TRUE(scene.messageBox->m_YesNoWindows.empty());
}

}  // namespace
}  // namespace game
