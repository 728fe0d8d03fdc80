/*
 * Exercises the reward popup in its two forms: a generic reward with picture, name and count, and
 * a crafted item looked up by its recipe number. The fixture builds the popup by hand and fills
 * the recipe table, then the tests open it and read its widgets and active flags. One popup serves
 * a whole test, so each opening must also undo what the previous form left showing.
 */
#include "activities/CommonRewardWindow.h"

#include <gtest/gtest.h>

#include <string>

#include "activities/RewardWindowFixture.h"
#include "core/MainScene.h"
#include "data/ItemRows.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

// Only the first of the four names is filled; it is the one the messages are expected to show.
MaterialMixTable Recipe(int index, int resultType, std::string name) {
    MaterialMixTable row;
    row.m_iIndex = index;
    row.m_iResultType = resultType;
    row.m_ItemName = {std::move(name), "", "", ""};
    return row;
}

// The popup is built under the scene's UI root and bound through a registry of its own.
class CommonRewardWindowTest : public RewardWindowFixture {
protected:
    CommonRewardWindowTest() {
        engine::SceneObject* object = client.scene().uiRoot().CreateChild("CommonRewardWindow");
        popup = object->AddComponent<CommonRewardWindow>();
        CommonRewardWindow::BuildWidgets(*object);
        // The widgets must exist before the registry is filled, and the registry must be filled
        // before InitGUI looks them up.
        ids.Init(client.runtime());
        Vesk_IDManager* shared = Main::m_Vesk_IDManager;
        // InitGUI finds its widgets through Main's registry pointer, so that pointer is swapped
        // for this call only and put back right after it. Leaving it would make later lookups by
        // the rest of the scene miss their widgets.
        Main::m_Vesk_IDManager = &ids;
        popup->InitGUI();
        Main::m_Vesk_IDManager = shared;
        // Result type 4 leads to the equipment slot and type 5 to the dress slot.
        tables().m_MIX = {Recipe(40, 4, "강철검"), Recipe(41, 5, "공주드레스")};
    }
    bool Shown(engine::SceneObject* object) { return object->activeSelf(); }

    Vesk_IDManager ids;
    CommonRewardWindow* popup = nullptr;
};

TEST_F(CommonRewardWindowTest, AGenericRewardShowsItsPictureNameAndCount) {
    popup->OpenRewardWindow("축하합니다", "루비", "ui_shop_ruby3", 12000);
    EXPECT_TRUE(popup->m_isVisible);
    EXPECT_TRUE(Shown(popup->m_Popup));
    EXPECT_TRUE(Shown(popup->m_RewardRoot));
    EXPECT_FALSE(Shown(popup->m_EqiupSlot));
    EXPECT_FALSE(Shown(popup->m_DressSlot));
    EXPECT_EQ(popup->m_ImageSprite->spriteName(), "ui_shop_ruby3");
    EXPECT_EQ(popup->m_ItemName->text(), "루비");
    EXPECT_EQ(popup->m_ItemCntLabel->text(), "12,000");
    EXPECT_EQ(popup->m_MessageLabel->text(), "축하합니다");
}

TEST_F(CommonRewardWindowTest, AMadeItemShowsInTheSlotOfItsKind) {
    struct Case {
        int recipe;
        bool equipShown, dressShown;
        std::string message;
    };
    const Case cases[] = {
        {40, true, false, "[22ff22]강철검[-]를 제작하였습니다."},
        {41, false, true, "[22ff22]공주드레스[-]를 제작하였습니다."},
    };
    // The second case reuses the popup, so opening recipe 41 must also hide the equipment slot
    // that recipe 40 showed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        popup->OpenEquipWindow(c.recipe);
        EXPECT_TRUE(popup->m_isVisible);
        EXPECT_FALSE(Shown(popup->m_RewardRoot));
        EXPECT_EQ(Shown(popup->m_EqiupSlot), c.equipShown);
        EXPECT_EQ(Shown(popup->m_DressSlot), c.dressShown);
        EXPECT_EQ(popup->m_MessageLabel->text(), c.message);
    }
}

TEST_F(CommonRewardWindowTest, AnUnknownRecipeOpensThePopupAndChangesNothingElse) {
    // Gives the popup a known message and slot state, against which the failed lookup of 999 is
    // compared.
    popup->OpenRewardWindow("before", "x", "y", 1);
    popup->CloseWindow();
    EXPECT_FALSE(popup->m_isVisible);
    EXPECT_FALSE(Shown(popup->m_Popup));
    popup->OpenEquipWindow(999);
    EXPECT_TRUE(popup->m_isVisible);
    EXPECT_TRUE(Shown(popup->m_Popup));
    EXPECT_FALSE(Shown(popup->m_RewardRoot));
    EXPECT_FALSE(Shown(popup->m_EqiupSlot));  // as the generic reward left them
    EXPECT_EQ(popup->m_MessageLabel->text(), "before");
}

TEST_F(CommonRewardWindowTest, TheCloseButtonHidesThePopup) {
    popup->OpenRewardWindow("", "", "", 0);
    // The button is known to the fixture's own registry, so it is clicked through that one.
    ids.FindInID<widgets::Button>(CommonRewardWindow::kCloseButtonId)->Click();
    EXPECT_FALSE(popup->m_isVisible);
    EXPECT_FALSE(Shown(popup->m_Popup));
}

}  // namespace
}  // namespace game
