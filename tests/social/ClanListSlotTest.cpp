/*
 * Builds one row of the clan list in a clan scene and checks how SetData chooses its buttons, name
 * colour and rank text. The result depends on the owner passed in and also on the player's own
 * clan in the user data, so tests set that clan before calling SetData.
 */
#include "social/ClanListSlot.h"

#include <gtest/gtest.h>

#include "social/ClanScene.h"
#include "widgets/Label.h"

namespace game {
namespace {

class ClanListSlotTest : public ::testing::Test {
protected:
    ClanListSlotTest() {
        engine::SceneObject* row = scene.client.runtime().CreateObject("Row");
        ClanListSlot::BuildRow(*row);
        slot = row->GetComponent<ClanListSlot>();
        clan.m_ClanIndex = 9;
        clan.m_ClanName = "Cats";
        clan.m_MemberCnt = 3;
    }

    clantest::ClanScene scene;
    ClanListSlot* slot = nullptr;
    ClanData clan;
};

TEST_F(ClanListSlotTest, TheOwnerChoosesTheButtons) {
    struct Case {
        int owner;
        bool hasClan;
        bool join, accept, ban;
    };
    const Case cases[] = {
        {ClanListSlot::kClanListOwner, false, true, false, false},
        {ClanListSlot::kClanListOwner, true, false, false, false},
        {ClanListSlot::kUnionJoinRequestOwner, true, false, true, false},
        {ClanListSlot::kUnionMemberOwner, true, false, false, false},  // not the union's master
    };
    for (const Case& c : cases) {
        // The player's clan is cleared for every case, as the row is reused: the same list owner
        // offers the join button without a clan and hides it with one.
        scene.myClan() = ClanData();
        if (c.hasClan) scene.JoinClan(false);
        slot->SetData(clan, 0, c.owner);
        EXPECT_EQ(slot->m_JoinBtnRoot->activeSelf(), c.join) << c.owner;
        EXPECT_EQ(slot->m_JoinUnionConfirmBtn->activeSelf(), c.accept) << c.owner;
        EXPECT_EQ(slot->m_BanUnionBtn->activeSelf(), c.ban) << c.owner;
    }
    // Any other owner leaves the buttons as they were.
    slot->SetData(clan, 0, ClanListSlot::kUnionJoinRequestOwner);
    // 1234 matches none of the owners above, so the accept button set by the previous call must
    // still be active.
    slot->SetData(clan, 0, 1234);
    EXPECT_TRUE(slot->m_JoinUnionConfirmBtn->activeSelf());
}

TEST_F(ClanListSlotTest, OnlyTheOwnClanNameIsYellowAndEmptyNamesNeverMatch) {
    scene.JoinClan(false);
    clan.m_ClanName = "Wolves";
    // Position 4 counts from zero and is shown as rank "5". Yellow has no blue part, so b is 0 for
    // the own clan and 1 for others.
    slot->SetData(clan, 4, ClanListSlot::kClanListOwner);
    EXPECT_EQ(slot->m_ClanNameLabel->color().b, 0.0f);
    EXPECT_EQ(slot->m_RankingLabel->text(), "5");
    scene.myClan() = ClanData();
    // Both names are now empty and therefore equal, yet the row must not be marked as the player's
    // own.
    clan.m_ClanName = "";
    slot->SetData(clan, 0, ClanListSlot::kClanListOwner);
    EXPECT_EQ(slot->m_ClanNameLabel->color().b, 1.0f);
}

}  // namespace
}  // namespace game
