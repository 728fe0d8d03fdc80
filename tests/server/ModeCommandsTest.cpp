/*
 * Drives raid, PvP and logbridge commands through a signed-in game and compares the replies with
 * the stored player. Each test has its own session, and the order of its calls matters: a start
 * must come before its end, and what one command leaves behind decides how the next is answered.
 * The login record is read to see the PvP cooldown from the client's side.
 */
#include "server/game/AccountCommands.h"
#include "server/game/LogbridgeCommands.h"
#include "server/game/PvpCommands.h"
#include "server/game/RaidCommands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "SignedInGame.h"

namespace devserver {
namespace {

TEST(RaidCommandsTest, AStartTakesTheBossTicketsAndAWonEndClearsIt) {
    test_support::SignedInGame game;
    DevPlayer fiveTickets = game.game.player();
    fiveTickets.raidTickets = 5;
    game.game.SetPlayer(fiveTickets);
    EXPECT_EQ(game.Run("startraid", {{"RaidBossIndex", "2"}, {"UsedFriendList", ""}}).result(), "2");  // 6 of 5 tickets
    // The refused start above must cost nothing: the reply ends in 3 tickets, which is 5 - 2, and
    // would be lower had the first attempt taken some.
    const Reply start = game.Run("startraid", {{"RaidBossIndex", "0"}, {"UsedFriendList", "ann,bob,cyd,dan,"}});
    ASSERT_EQ(start.result(), "1");
    EXPECT_NE(start.body().find("ann,bob,cyd,`3"), std::string::npos);  // three friends kept, 2 tickets taken
    // A report for the wrong boss leaves the raid open, so the matching report below can still win
    // it.
    EXPECT_EQ(game.Run("endraid", {{"RaidBossIndex", "1"}, {"isWin", "1"}}).result(), "0");  // not the boss fought
    const Reply end = game.Run("endraid", {{"RaidBossIndex", "0"}, {"isWin", "1"}});
    EXPECT_NE(end.body().find("`1,0,0,0,0,0`1"), std::string::npos);
    EXPECT_EQ(game.game.player().jewels, 150);
    EXPECT_EQ(game.Run("raidinfo").body(), "0`ann,bob,cyd,`1,0,0,0,0,0&");
}

TEST(PvpCommandsTest, NineSeatsAndAFightEndsOnlyAfterItsStart) {
    test_support::SignedInGame game;
    const Reply seats = game.Run("getpvpchairlist");
    // Every record ends in '&', so counting that character counts the seats.
    EXPECT_EQ(std::count(seats.body().begin(), seats.body().end(), '&'), PvpCommands::kSeatCount);
    EXPECT_EQ(game.Run("endpvp", {{"iLevelIndex", "3"}, {"isWin", "1"}}).result(), "0");
    ASSERT_EQ(game.Run("startpvp").result(), "1");
    // Seats are numbered from 0, so 9 is one past the last. The refusal does not use up the fight,
    // which the next report ends.
    EXPECT_EQ(game.Run("endpvp", {{"iLevelIndex", "9"}, {"isWin", "1"}}).result(), "0");
    EXPECT_EQ(game.Run("endpvp", {{"iLevelIndex", "3"}, {"isWin", "1"}}).result(), "1");
    EXPECT_EQ(game.Run("resetpvpattacktime").body(), "0`0&");
    EXPECT_EQ(game.Run("resetpvpattacktime").result(), "0");  // no jewels left
}

// The server holds the cooldown: a second fight within 1800 s is refused,
// the sign-in tells how long ago the last one began, and a paid reset ends it.
TEST(PvpCommandsTest, TheServerHoldsTheCooldownOfTheLastFight) {
    test_support::SignedInGame game;
    // Field 67 holds "99999" while no cooldown runs, both before the first fight and after a paid
    // reset.
    EXPECT_EQ(AccountCommands::LoginRecord(game.game.player())[67], "99999");
    ASSERT_EQ(game.Run("startpvp").result(), "1");
    ASSERT_EQ(game.Run("endpvp", {{"iLevelIndex", "4"}, {"isWin", "0"}}).result(), "1");
    EXPECT_EQ(game.Run("endpvp", {{"iLevelIndex", "4"}, {"isWin", "0"}}).result(), "0");  // one report a fight
    const DevPlayer fought = game.game.player();
    EXPECT_EQ(fought.modes.pvpLastSeat, 4);
    EXPECT_EQ(fought.modes.pvpLastWin, 0);
    // A range is checked and not an exact number, because seconds may pass between the start and
    // this read.
    const int since = std::stoi(AccountCommands::LoginRecord(fought)[67]);
    EXPECT_GE(since, 0);
    EXPECT_LT(since, 60);
    EXPECT_EQ(game.Run("startpvp").result(), "0");  // cooling
    ASSERT_EQ(game.Run("resetpvpattacktime").result(), "1");
    EXPECT_EQ(AccountCommands::LoginRecord(game.game.player())[67], "99999");
    EXPECT_EQ(game.Run("startpvp").result(), "1");
}

TEST(LogbridgeCommandsTest, ARunCountsAttacksDeathsAndPaysOnceAllFiveAreDead) {
    test_support::SignedInGame game;
    ASSERT_EQ(game.Run("getlogbridgeinfo", {{"MyMaxLevel", "3"}}).result(), "1");
    EXPECT_EQ(game.Run("getlogbridgereward").result(), "0");
    EXPECT_EQ(game.Run("getlogbridgeenemycharinfo", {{"EnemyUserID", "stranger"}}).result(), "0");
    for (int card = 0; card < LogbridgeCommands::kOpponents; ++card) {
        // The opponent is looked up before the fight, since a beaten one is refused, as the check
        // after the loop shows.
        EXPECT_EQ(game.Run("getlogbridgeenemycharinfo", {{"EnemyUserID", LogbridgeCommands::OpponentId(card)}}).result(), "1");
        ASSERT_EQ(game.Run("startlogbridge").result(), "1");
        EXPECT_EQ(game.Run("endlogbridge", {{"AttackIndex", std::to_string(card)}, {"isWin", "1"}}).result(), "1");
    }
    EXPECT_EQ(game.Run("getlogbridgeenemycharinfo", {{"EnemyUserID", LogbridgeCommands::OpponentId(0)}}).result(), "0");
    // The reward refused before the first win is paid now that all five opponents are beaten.
    EXPECT_EQ(game.Run("getlogbridgereward").body(), "0`1100`1`100&");
    EXPECT_EQ(game.Run("resetlogbridgeattackcnt").result(), "0");  // attacks are left
}

}  // namespace
}  // namespace devserver
