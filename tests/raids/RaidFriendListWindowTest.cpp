/*
 * Drives the friend picker inside a UnionScene: each test writes friends straight into the friend
 * manager, opens or rebuilds the window, then reads back the pooled rows and the string of chosen
 * ids. The fixture turns the first-opening fetch off so that the list a test sets is the list
 * shown; the last test turns it on again to count requests. Rows are collected afresh after a
 * rebuild, because the pool decides which row objects are in use.
 */
#include "raids/RaidFriendListWindow.h"

#include <gtest/gtest.h>

#include "core/NumberedMessage.h"
#include "raids/RaidFriendListSlot.h"
#include "social/FriendManager.h"
#include "union/UnionScene.h"
#include "widgets/PooledList.h"
#include "widgets/Toggle.h"

namespace game {
namespace {

FriendData Friend(const std::string& id, const std::string& heroes = "", const std::string& party = "") {
    FriendData f;
    f.m_UserID = id;
    f.m_UserName = "name-" + id;
    f.m_strChar4Infos = heroes;
    // Set even when the summary is empty, since the window goes by this flag and not by the text.
    f.m_HasChar4Infos = true;
    f.m_CurSelectedChar = party;
    return f;
}

// The closing bar lets entries be joined by plain concatenation. The first number is the one a
// party string refers to: Hero(5, 2) starts "5,2," and matches the party "5".
std::string Hero(int unique, int row) {
    return std::to_string(unique) + "," + std::to_string(row) + ",0,1,-1,-1,-1,-1,0,0,0,0,-1,-1,-1,-1,-1,0,0,0,0,0|";
}

class RaidFriendListWindowTest : public ::testing::Test {
protected:
    RaidFriendListWindowTest() {
        scene.Answer("otheruserinfo", "1");
        picker().InitGUI();
        picker().m_CallOnce = false;  // the list below stands for the friends fetched
    }
    RaidFriendListWindow& picker() { return *Main::m_RaidFriendListWindow; }
    std::vector<FriendData>& friends() { return Main::m_FriendManager->m_FriendList; }
    // Skips pool rows not in use, so an index into the result is a position among the shown rows,
    // not a pool index.
    std::vector<RaidFriendListSlot*> Rows() {
        std::vector<RaidFriendListSlot*> rows;
        const widgets::PooledList& pool = picker().m_Rows.pool();
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (pool.isInUse(i)) rows.push_back(pool.row(i)->GetComponent<RaidFriendListSlot>());
        return rows;
    }

    uniontest::UnionScene scene;
};

TEST_F(RaidFriendListWindowTest, AtMostThreeFriendsAreChosenInTheOrderOfChoosing) {
    friends() = {Friend("ann"), Friend("bob"), Friend("cyd"), Friend("dan")};
    picker().OpenWindow();
    std::vector<RaidFriendListSlot*> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    // Ticks cyd, ann, bob (rows 2, 0, 1), so a string built in row order would fail the next
    // check. Each id is followed by a comma, the last one too.
    for (std::size_t i : {2u, 0u, 1u}) rows[i]->m_CheckBox->SetValue(true);
    EXPECT_EQ(picker().GetCurUsedFriendListString(), "cyd,ann,bob,");
    rows[3]->m_CheckBox->SetValue(true);
    EXPECT_FALSE(rows[3]->m_CheckBox->value());
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{NumberedMessage::Text(192)});
    EXPECT_EQ(picker().GetCurUsedFriendListString(), "cyd,ann,bob,");
    // Unticking ann frees a place and closes the gap; dan then joins at the end, not in ann's old
    // position.
    rows[0]->m_CheckBox->SetValue(false);
    rows[3]->m_CheckBox->SetValue(true);
    EXPECT_EQ(picker().GetCurUsedFriendListString(), "cyd,bob,dan,");
    // A rebuild keeps the chosen friends ticked, so what is sent is what is shown.
    picker().UpdateWindow();
    rows = Rows();
    EXPECT_TRUE(rows[1]->m_CheckBox->value());
    EXPECT_FALSE(rows[0]->m_CheckBox->value());
    EXPECT_EQ(picker().GetCurUsedFriendListString(), "cyd,bob,dan,");
    // Every opening starts with none chosen.
    picker().OpenWindow();
    EXPECT_EQ(picker().GetCurUsedFriendListString(), "");
}

TEST_F(RaidFriendListWindowTest, AFriendWithoutAHeroSummaryIsNotListedButOneWithAnEmptySummaryIs) {
    FriendData missing = Friend("ann");
    missing.m_HasChar4Infos = false;
    friends() = {missing, Friend("bob"), Friend("cyd", Hero(5, 2), "5")};
    picker().OpenWindow();
    const std::vector<RaidFriendListSlot*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->m_pFriendData.m_UserID, "bob");
    EXPECT_EQ(rows[1]->m_pFriendData.m_UserID, "cyd");
}

TEST_F(RaidFriendListWindowTest, UsedFriendsAreHiddenButOneCharacterItemsAreNoIds) {
    friends() = {Friend("ann"), Friend("b"), Friend("cyd")};
    // The text splits into four items; the empty one and "b" are dropped, so the friend whose id
    // is "b" stays listed.
    picker().UpdateRaidUsedFriendList("ann,b,,cyd");
    EXPECT_EQ(picker().m_RaidUsedFriendList, (std::vector<std::string>{"ann", "cyd"}));
    picker().OpenWindow();
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0]->m_pFriendData.m_UserID, "b");
}

TEST_F(RaidFriendListWindowTest, AReusedRowShowsOnlyTheNewFriendsParty) {
    friends() = {Friend("ann", Hero(11, 2) + Hero(12, 3) + Hero(13, 10), "11,12,13")};
    picker().OpenWindow();
    RaidFriendListSlot* row = Rows().at(0);
    EXPECT_TRUE(row->m_FriendMasterCharSlot[2]->activeSelf());
    // The next friend's party names one hero; a hero outside the party list is not shown.
    friends() = {Friend("bob", Hero(21, 2) + Hero(22, 3), "21")};
    picker().UpdateWindow();
    // The pool must hand back the same row object, or the checks below would look at a fresh row
    // and prove nothing about leftovers.
    ASSERT_EQ(Rows().at(0), row);
    EXPECT_TRUE(row->m_FriendMasterCharSlot[0]->activeSelf());
    EXPECT_FALSE(row->m_FriendMasterCharSlot[1]->activeSelf());
    EXPECT_FALSE(row->m_FriendMasterCharSlot[2]->activeSelf());
}

TEST_F(RaidFriendListWindowTest, OnlyTheFirstOpeningFetchesTheFriends) {
    picker().m_CallOnce = true;
    picker().OpenWindow();
    picker().OpenWindow();
    // Lets queued requests go out before they are counted, so a second fetch could not be missed.
    ASSERT_TRUE(scene.client.StepUntilIdle());
    EXPECT_EQ(scene.Sent("otheruserinfo").size(), 1u);
}

}  // namespace
}  // namespace game
