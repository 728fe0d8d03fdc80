/*
 * Checks that the four tutorial heroes, numbered 1 to 4 in party order, are listed by getcharinven
 * and are granted just once when given directly to a bare DevPlayer.
 */
#include "server/game/HeroCommands.h"

#include <gtest/gtest.h>

#include "SignedInGame.h"
#include "text/Split.h"

namespace devserver {
namespace {

TEST(HeroCommandsTest, GetCharInvenAnswersTheTutorialHeroesInPartyOrder) {
    test_support::SignedInGame session;
    const Reply reply = session.Run("getcharinven");
    ASSERT_EQ(reply.result(), "1");
    const auto records = text::Split(reply.body(), '&');
    ASSERT_EQ(records.size(), 5u);  // four records and the piece after the last '&'
    EXPECT_EQ(records.back(), "");
    // Record k must carry the k-th of these heroes and unique index k + 1, so hero 20 at k = 2 has
    // index 3.
    const int expectedHeroes[] = {7, 23, 20, 8};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const auto fields = text::Split(records[k], '`');
        ASSERT_EQ(fields.size(), 11u);
        EXPECT_EQ(fields[1], std::to_string(expectedHeroes[k]));
        EXPECT_EQ(fields[2], std::to_string(k + 1));
        EXPECT_EQ(fields[4], "3");
        EXPECT_EQ(text::Split(fields[5], ',').size(), 4u);
        EXPECT_EQ(text::Split(fields[6], ',').size(), 4u);
        EXPECT_EQ(text::Split(fields[8], ',').size(), 5u);
        EXPECT_EQ(text::Split(fields[9], ',').size(), 4u);
    }
}

TEST(HeroCommandsTest, TutorialHeroesAreGivenOnlyToAPlayerWithoutHeroes) {
    DevPlayer player;
    HeroCommands::GiveTutorialHeroes(player);
    EXPECT_EQ(player.party, (std::vector<int>{1, 2, 3, 4}));
    // A repeated grant must add nothing: four heroes numbered 1 to 4 leave the next index at 5.
    HeroCommands::GiveTutorialHeroes(player);
    EXPECT_EQ(player.heroes.size(), 4u);
    EXPECT_EQ(player.nextHeroUniqueIndex, 5);
}

}  // namespace
}  // namespace devserver
