/*
 * Runs the union commands as a player who founds a clan and then a union in the fixture's
 * constructor, so each test begins as that union's master. The index and security code are read
 * from replies and passed on in later requests. GoogleTest builds a new fixture for each test, so
 * no union state carries over.
 */
#include "server/game/UnionCommands.h"

#include <gtest/gtest.h>

#include "SignedInGame.h"

namespace devserver {
namespace {

class UnionCommandsTest : public ::testing::Test {
protected:
    UnionCommandsTest() {
        game.Run("createclan", {{"UserNickName", "Hero"}, {"ClanName", "Wolves"}});
        const Reply made = game.Run("createunion", {{"UserNickName", "Hero"}, {"UnionName", "North"}});
        // The index is the first field, the text before the first backquote.
        unionIndex = made.body().substr(0, made.body().find('`'));
        const Reply info = game.Run("myunioninfo", {{"UnionIndex", unionIndex}});
        // Field 2 is the union's security code.
        const std::string& body = info.body();
        // Cuts out the text between the second and third backquote. In "a`bc`42`d" first is 1,
        // second is 4 and the third backquote is at 7, so the code is the 7 - 4 - 1 = 2 characters
        // from position 5, "42".
        const std::size_t first = body.find('`');
        const std::size_t second = body.find('`', first + 1);
        code = body.substr(second + 1, body.find('`', second + 1) - second - 1);
    }

    test_support::SignedInGame game;
    std::string unionIndex;
    std::string code;
};

TEST_F(UnionCommandsTest, TheMastersRequestsNeedTheUnionsSecurityCode) {
    // A wrong code is refused and leaves the join request waiting, as the accept with the right
    // code shows. The request from 104 is there without the test making one.
    EXPECT_EQ(game.Run("addunionmember", {{"UnionIndex", unionIndex}, {"UnionSecurityCode", "0"}, {"AddMemberID", "104"}}).result(), "0");
    EXPECT_EQ(game.Run("getunionwantjoinlist", {{"UnionIndex", unionIndex}}).result(), "1");
    EXPECT_EQ(game.Run("addunionmember", {{"UnionIndex", unionIndex}, {"UnionSecurityCode", code}, {"AddMemberID", "104"}}).result(), "1");
    // The request was taken: a second accept finds none.
    EXPECT_EQ(game.Run("addunionmember", {{"UnionIndex", unionIndex}, {"UnionSecurityCode", code}, {"AddMemberID", "104"}}).result(), "0");
    // An empty list has its own result, "-2", instead of "1" with no records.
    EXPECT_EQ(game.Run("getunionwantjoinlist", {{"UnionIndex", unionIndex}}).result(), "-2");
    // A master with another clan in the union cannot leave; after the expel the union goes with the master.
    EXPECT_EQ(game.Run("leaveunion", {{"UnionIndex", unionIndex}}).result(), "4");
    EXPECT_EQ(game.Run("removeunionmember", {{"UnionIndex", unionIndex}, {"UnionSecurityCode", "1"}, {"RemoveClanIndex", "104"}}).result(), "0");
    EXPECT_EQ(game.Run("removeunionmember", {{"UnionIndex", unionIndex}, {"UnionSecurityCode", code}, {"RemoveClanIndex", "104"}}).result(), "1");
    // Expelling a clan that has already gone gives "7", apart from the "0" for a wrong code.
    EXPECT_EQ(game.Run("removeunionmember", {{"UnionIndex", unionIndex}, {"UnionSecurityCode", code}, {"RemoveClanIndex", "104"}}).result(), "7");
    EXPECT_EQ(game.Run("leaveunion", {{"UnionIndex", unionIndex}}).result(), "1");
    // -1 marks a player without a union.
    EXPECT_EQ(game.game.player().unionIndex, -1);
    EXPECT_EQ(game.Run("myunioninfo", {{"UnionIndex", unionIndex}}).result(), "3");
}

TEST_F(UnionCommandsTest, DonationsNeedTheGoldAndTheRewardComesOncePerDay) {
    DevPlayer rich = game.game.player();
    // 10000 gold pays for one donation; the second, with nothing added in between, is answered
    // "5".
    rich.gold = 10000;
    game.game.SetPlayer(rich);
    EXPECT_EQ(game.Run("uniongibu").body(), "0`0`10`1&");
    EXPECT_EQ(game.Run("uniongibu").result(), "5");
    EXPECT_EQ(game.Run("getunionreward").result(), "1");
    EXPECT_EQ(game.Run("getunionreward").result(), "4");
}

TEST_F(UnionCommandsTest, TheListOffersEveryUnionAndSearchMatchesNames) {
    const Reply list = game.Run("getunionlist");
    // The test founds only North; DawnPact comes with the default game.
    EXPECT_NE(list.body().find("DawnPact"), std::string::npos);
    EXPECT_NE(list.body().find("North"), std::string::npos);
    EXPECT_EQ(game.Run("searchunionlist", {{"UnionName", "Dawn"}}).body().find("North"), std::string::npos);
    EXPECT_EQ(game.Run("searchunionlist", {{"UnionName", "nothing"}}).result(), "-2");
}

}  // namespace
}  // namespace devserver
