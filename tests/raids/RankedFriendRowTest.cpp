// The two ranked rows of other players: PVPHeroListSlot (PvP points and win
// streak) and DefenseHeroListSlot (raid damage), drawn from the same records.

#include <gtest/gtest.h>

#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "harness/ClientHarness.h"
#include "heroes/InnCharListSlot.h"
#include "raids/DefenseHeroListSlot.h"
#include "raids/PVPHeroListSlot.h"
#include "social/ClanWindowSupport.h"
#include "widgets/Label.h"

namespace game {
namespace {

// Labels are compared with this value exactly, so even a slightly different shade counts as not
// highlighted.
const engine::Color kYellow{1, 1, 0, 1};

// Builds one row of each kind and leaves both standing, so that a test can call SetData on them
// repeatedly, as a list that reuses its rows would.
class RankedFriendRowTest : public ::testing::Test {
protected:
    RankedFriendRowTest() {
        client.Step();
        Main::m_GameTableManager->LoadGameTable(0);
        // The id the rows compare with: a record with the id "me" is the player's own and gets the
        // yellow name.
        client.userData().m_UserInfo.m_ID = "me";
        client.userData().m_MyClanData.m_ClanName = "";  // the player has no clan
        pvp = PVPHeroListSlot::BuildRow(*client.main().gameObject().CreateChild("PvPRow"));
        defense = DefenseHeroListSlot::BuildRow(*client.main().gameObject().CreateChild("DefenseRow"));
    }
    // Fills the figures of both rows from one record, so a test varies only the id, the clan and
    // the hero row.
    static FriendData Player(const char* id, const char* clan, int heroRow) {
        FriendData f;
        f.m_UserID = id;
        f.m_UserName = "Name";
        f.m_ClanName = clan;
        f.m_UnionName = "";
        f.m_ExpCharTableIndex = heroRow;
        // Has a fraction so that the conversion to whole experience shows: 1234.9 must come out as
        // 1234, not 1235.
        f.m_Exp = 1234.9f;
        f.m_PvPPoint = 12345;
        f.m_PvPStraightVictoriesCnt = 7;
        // Too large for 32 bits, so a narrowing anywhere on the way to the label would change the
        // text.
        f.m_TotalRaidDamage = 9876543210LL;
        f.m_MaxRaidDamage = 1000;
        return f;
    }

    harness::ClientHarness client;
    PVPHeroListSlot* pvp = nullptr;
    DefenseHeroListSlot* defense = nullptr;
};

TEST_F(RankedFriendRowTest, BothRowsDrawRankNameClanAndTheirFigures) {
    const struct {
        const char* id;
        const char* clan;
        const char* myClan;
        bool nameYellow;
        bool clanYellow;
    } cases[] = {
        {"me", "", "", true, false},             // two empty clan names are no match
        {"other", "Wolves", "Wolves", false, true},
        {"other", "Bears", "Wolves", false, false},
    };
    // The same two rows serve all three cases, so a colour left over from an earlier case would
    // show up in the next one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id + std::string("/") + c.clan);
        client.userData().m_MyClanData.m_ClanName = c.myClan;
        const FriendData f = Player(c.id, c.clan, 1);
        // The second argument counts from zero: 2 is drawn as rank "3".
        pvp->SetData(f, 2);
        defense->SetData(f, 2);
        // The casts give both pointers the common base type, which the braced list needs to deduce
        // one element type.
        for (RankedFriendRow* row : {static_cast<RankedFriendRow*>(pvp), static_cast<RankedFriendRow*>(defense)}) {
            EXPECT_EQ(row->m_RankingLabel->text(), "3");
            EXPECT_EQ(row->m_FriendNameLabel->color() == kYellow, c.nameYellow);
            EXPECT_EQ(row->m_ClanNameLabel->color() == kYellow, c.clanYellow);
        }
    }
    // Checked once after the loop, as the figures are the same in each case.
    EXPECT_EQ(pvp->m_PVPPointLabel->text(), "12,345");
    EXPECT_EQ(pvp->m_PvPStraightVictoriesLabel->text(), "7");
    EXPECT_EQ(defense->m_TotalRaidDamageLabel->text(), "9,876,543,210");
    EXPECT_EQ(defense->m_MaxRaidDamageLabel->text(), "1,000");
}

TEST_F(RankedFriendRowTest, TheHeroSlotShowsTheRepresentativeHeroOrNothingForAnUnknownRow) {
    pvp->SetData(Player("other", "", 1), 0);
    // A reference to the slot's own member, not a copy, so it is read only before the next SetData
    // replaces the hero.
    const InnCharListSlot::Record& hero = pvp->m_FriendMasterCharSlot->m_pCharInvenData;
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->m_CharIndex, 1);
    EXPECT_EQ(hero->m_CurExp, 1234);
    EXPECT_EQ(hero->m_UniqueIndex, -1);
    EXPECT_EQ(pvp->m_FriendMasterCharSlot->m_InnCharListSlotOpenType, InnCharListSlotOpenType::OtherUserMasterChar);

    // A reused row does not keep the earlier player's hero.
    pvp->SetData(Player("other", "", 999999), 0);
    EXPECT_EQ(pvp->m_FriendMasterCharSlot->m_pCharInvenData, nullptr);
    defense->SetData(Player("other", "", 999999), 0);
    EXPECT_EQ(defense->m_FriendMasterCharSlot->m_pCharInvenData, nullptr);
}

TEST_F(RankedFriendRowTest, TheDefenseRowsButtonsDropOrAskTheFriendOnce) {
    // Both answers are registered before the first tap, so that no request reaches the server
    // without its handler.
    client.server().Handle("removefriend", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("2"); });
    client.server().Handle("addfriend", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("2"); });
    defense->SetData(Player("pal", "", 1), 0);
    defense->ClickAbandonBtn();
    defense->ClickAbandonBtn();  // a second tap while the first is out sends nothing
    // Waits for the removal to be answered; without this the add tap would come while that request
    // is still out.
    ASSERT_TRUE(client.StepUntilIdle());
    defense->ClickAddFriendBtn();
    ASSERT_TRUE(client.StepUntilIdle());
    const auto removed = client.server().RequestsFor("removefriend");
    // Exactly one request after two taps shows that the second was swallowed, not merely delayed.
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].Value("FriendID"), "pal");
    ASSERT_EQ(client.server().RequestsFor("addfriend").size(), 1u);
}

}  // namespace
}  // namespace game
