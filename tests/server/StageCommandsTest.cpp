/*
 * Plays stage, day dungeon, story, area and mine commands and checks both the replies and the
 * stored player. A run takes two steps: a start grants gold and drops for one floor, then a report
 * is paid within that grant and uses it up. Progress is set by copying the player, changing the
 * copy and handing it back through SetPlayer; a change to the copy alone does not reach the game.
 */
#include "server/game/StageCommands.h"

#include <gtest/gtest.h>

#include "SignedInGame.h"
#include "server/game/ItemCatalogue.h"
#include "text/Split.h"

namespace devserver {
namespace {

// Returns the fields of a reply that holds one record. The split keeps the empty piece after the
// last '&', so "a`b&" gives "a`b" and "", and the fields are "a" and "b". The size check fails for
// a reply with several records.
std::vector<std::string> Fields(const Reply& reply) {
    const auto records = text::Split(reply.body(), '&');
    EXPECT_EQ(records.size(), 2u);  // one record and the piece after its '&'
    EXPECT_EQ(records.back(), "");
    return text::Split(records.front(), '`');
}

// Builds the report keys shared by stage and day dungeon runs, with no drops counted. The order
// matters: "ItemDropCnt" stands at index 3, and tests overwrite keys[3] to report drops.
std::vector<ServerRequest::Field> ClearKeys(const std::string& floor, const std::string& gold, const std::string& isClear) {
    return {{"MonsterLevel", "1"}, {"StageStartCnt", "1"}, {"CurBattleRating", "0"}, {"ItemDropCnt", "0,0,0,0"},
            {"DropCoinCnt", gold},  {"ExpValue", "99999"},  {"isClear", isClear},      {"StageIndex", floor},
            {"NewAchievementState", ""}};
}

TEST(StageCommandsTest, AStartGrantsARunForATicketAndItsReportIsCappedByTheGrant) {
    test_support::SignedInGame session;
    // Copied before the start, so that the ticket and the gold can be measured against the old
    // amounts.
    const DevPlayer before = session.game.player();
    const Reply start = session.Run("startstage", {{"StageIndex", "1"}, {"StageStartCnt", "0"}});
    ASSERT_EQ(start.result(), "1");
    const std::vector<std::string> granted = Fields(start);
    // Asserted, not just expected, because the indexing below would run past the end of a shorter
    // record.
    ASSERT_EQ(granted.size(), 9u);
    EXPECT_EQ(granted[2], "1");
    // One count for each of the floor's four drop entries: two of the first and one of the third.
    EXPECT_EQ(granted[3], "2,0,1,0");
    EXPECT_EQ(granted[4], std::to_string(StageCommands::GrantedGold(1)));
    EXPECT_EQ(granted[6], std::to_string(before.raidTickets - 1));

    // Reported gold beyond the grant is not credited; the win clears the floor.
    const Reply clear = session.Run("stageclear", ClearKeys("1", "999999", "1"));
    ASSERT_EQ(clear.result(), "1");
    const std::vector<std::string> fields = Fields(clear);
    ASSERT_EQ(fields.size(), 13u);
    // 999999 was reported, yet the balance rises by no more than the granted gold.
    EXPECT_EQ(fields[1], std::to_string(before.gold + StageCommands::GrantedGold(1)));
    EXPECT_EQ(fields[3], "1");
    EXPECT_EQ(session.game.player().maxClearStage, 1);
    // The ticket stays spent: the answer carries no ticket count to tell the client.
    EXPECT_EQ(session.game.player().raidTickets, before.raidTickets - 1);

    // One report per granted run.
    EXPECT_EQ(session.Run("stageclear", ClearKeys("1", "10", "1")).result(), "0");
}

// The client adds each counted drop to the material of its entry: the
// floor's first two drops, the quest material collected on the floor, none.
TEST(StageCommandsTest, AReportedRunAddsItsDropsToTheMaterialsOfItsEntries) {
    const ItemCatalogue catalogue = ItemCatalogue::Load(GC_ASSET_DIR);
    const std::array<int, 4> drops = catalogue.StageClearDrops(3);
    ASSERT_EQ(drops[3], -1);
    ASSERT_EQ(drops[2], 67);  // floor 3 is where the first quest collects material 67
    // Turns a drop's number into its index in the player's material list; the result is empty if
    // there is no such material.
    const std::optional<std::size_t> first = catalogue.MaterialAt(drops[0]);
    const std::optional<std::size_t> quest = catalogue.MaterialAt(drops[2]);
    ASSERT_TRUE(first && quest);

    test_support::SignedInGame session;
    DevPlayer player = session.game.player();
    // Puts floor 3 within reach; a new player who starts too far ahead is refused.
    player.maxClearStage = 5;
    session.game.SetPlayer(player);
    const std::vector<int> before = session.game.player().items.materials;
    ASSERT_EQ(session.Run("startstage", {{"StageIndex", "3"}, {"StageStartCnt", "0"}}).result(), "1");
    ASSERT_EQ(StageCommands::GrantedItems(3), (std::vector<int>{1, 0, 1, 0}));
    // The run is reported as lost ("0"), and its drops are credited all the same.
    std::vector<ServerRequest::Field> keys = ClearKeys("3", "10", "0");
    keys[3].second = "5,0,1,0";  // more of the first drop than was granted
    ASSERT_EQ(session.Run("stageclear", keys).result(), "1");
    const std::vector<int>& after = session.game.player().items.materials;
    // Five were reported but one was granted, so the count rises by one.
    EXPECT_EQ(after[*first], before[*first] + 1);
    EXPECT_EQ(after[*quest], before[*quest] + 1);
    // Each differing entry adds 1. Exactly two may differ, which catches a drop that lands on a
    // wrong material as well.
    int changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i) changed += after[i] != before[i];
    EXPECT_EQ(changed, 2);
}

TEST(StageCommandsTest, ADayDungeonReportAddsItsDropsToTheWeekdayRowsMaterials) {
    const ItemCatalogue catalogue = ItemCatalogue::Load(GC_ASSET_DIR);
    const std::array<int, 4> drops = catalogue.DayDungeonClearDrops(8000);
    EXPECT_EQ(drops, (std::array<int, 4>{98, 1, 88, -1}));
    const std::optional<std::size_t> first = catalogue.MaterialAt(98);
    ASSERT_TRUE(first);
    test_support::SignedInGame session;
    const std::vector<int> before = session.game.player().items.materials;
    // No progress is set up first: a new player may enter this dungeon.
    ASSERT_EQ(session.Run("startdaydungeon", {{"StageIndex", "8000"}, {"StageStartCnt", "0"}, {"EnterIndex", "0"},
                                              {"MyLevel", "1"}, {"MonsterLevel", "20"}}).result(), "1");
    std::vector<ServerRequest::Field> keys = ClearKeys("8000", "10", "1");
    keys[3].second = "2,0,0,0";
    ASSERT_EQ(session.Run("daydungeonclear", keys).result(), "1");
    // Both reported drops are credited, so here the grant covers the report in full.
    EXPECT_EQ(session.game.player().items.materials[*first], before[*first] + 2);
}

TEST(StageCommandsTest, StartsAndReportsOutsideTheRulesAreRefused) {
    test_support::SignedInGame session;
    EXPECT_EQ(session.Run("startstage", {{"StageIndex", "5"}, {"StageStartCnt", "0"}}).result(), "0");
    // An index that is not a number is answered with a refusal like any other.
    EXPECT_EQ(session.Run("startstage", {{"StageIndex", "one"}, {"StageStartCnt", "0"}}).result(), "0");
    // No run has been started yet, so there is nothing to report.
    EXPECT_EQ(session.Run("stageclear", ClearKeys("1", "10", "0")).result(), "0");
    ASSERT_EQ(session.Run("startstage", {{"StageIndex", "1"}, {"StageStartCnt", "0"}}).result(), "1");
    // A report of another floor than the granted one.
    EXPECT_EQ(session.Run("stageclear", ClearKeys("2", "10", "1")).result(), "0");
}

TEST(StageCommandsTest, StoryChaptersArePaidInOrderOnceTheirStageIsCleared) {
    test_support::SignedInGame session;
    EXPECT_EQ(session.Run("getstoryquestreward", {{"SQTIndex", "0"}}).result(), "0");
    DevPlayer player = session.game.player();
    // 25 cleared stages are enough for chapters 0 and 1. Chapter 1 is still refused at first,
    // because chapter 0 has not been paid.
    player.maxClearStage = 25;
    session.game.SetPlayer(player);
    EXPECT_EQ(session.Run("getstoryquestreward", {{"SQTIndex", "1"}}).result(), "0");
    const Reply first = session.Run("getstoryquestreward", {{"SQTIndex", "0"}});
    ASSERT_EQ(first.result(), "1");
    EXPECT_EQ(Fields(first)[5], "0");
    EXPECT_EQ(session.Run("getstoryquestreward", {{"SQTIndex", "0"}}).result(), "0");
    EXPECT_EQ(session.Run("getstoryquestreward", {{"SQTIndex", "1"}}).result(), "1");
    // Chapter 2 is next in order by now, so it is its uncleared stage that holds it back.
    EXPECT_EQ(session.Run("getstoryquestreward", {{"SQTIndex", "2"}}).result(), "0");
}

TEST(StageCommandsTest, AnAreaRewardIsPaidOnceAllItsStagesAreCleared) {
    test_support::SignedInGame session;
    EXPECT_EQ(session.Run("getstageclearruby", {{"WMTIndex", "0"}}).result(), "0");
    DevPlayer player = session.game.player();
    player.maxClearStage = 9;
    session.game.SetPlayer(player);
    const Reply paid = session.Run("getstageclearruby", {{"WMTIndex", "0"}});
    ASSERT_EQ(paid.result(), "1");
    const std::vector<std::string> fields = Fields(paid);
    // Field 1 is a comma list with 100 entries, and the entry of the paid area, index 0, now reads
    // "1".
    EXPECT_EQ(text::Split(fields[1], ',').size(), 100u);
    EXPECT_EQ(text::Split(fields[1], ',')[0], "1");
    // The local copy still holds the jewels from before the payment, so the reward is exactly
    // 2000.
    EXPECT_EQ(fields[2], std::to_string(player.jewels + 2000));
    EXPECT_EQ(session.Run("getstageclearruby", {{"WMTIndex", "0"}}).result(), "0");
}

TEST(StageCommandsTest, AMineOpensWithItsStageAndIsUpgradedOnlyAfterAWonRunOfIt) {
    test_support::SignedInGame session;
    DevPlayer player = session.game.player();
    // With 8 stages cleared, stage 9 can be started, and winning it opens mine 0.
    player.maxClearStage = 8;
    session.game.SetPlayer(player);
    EXPECT_EQ(session.Run("upgrademinestageclear", {{"MineIndex", "0"}}).result(), "0");
    ASSERT_EQ(session.Run("startstage", {{"StageIndex", "9"}, {"StageStartCnt", "0"}}).result(), "1");
    ASSERT_EQ(session.Run("stageclear", ClearKeys("9", "0", "1")).result(), "1");
    const std::vector<std::string> times = text::Split(Fields(session.Run("openminestageclear"))[1], ',');
    ASSERT_EQ(times.size(), 15u);
    // The time itself is not known in advance, so the test asks only that it is set; the unopened
    // second mine stays "0".
    EXPECT_NE(times[0], "0");
    EXPECT_EQ(times[1], "0");
    const Reply upgraded = session.Run("upgrademinestageclear", {{"MineIndex", "0"}});
    ASSERT_EQ(upgraded.result(), "1");
    EXPECT_EQ(Fields(upgraded)[2], "1");
    // The won run that allowed the first upgrade does not serve for a second.
    EXPECT_EQ(session.Run("upgrademinestageclear", {{"MineIndex", "0"}}).result(), "0");
    // Nothing to collect yet: the mine has just opened.
    EXPECT_EQ(session.Run("getmineresource", {{"MineIndex", "0"}}).result(), "0");
}

}  // namespace
}  // namespace devserver
