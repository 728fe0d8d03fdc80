/*
 * Checks the account commands: the record sent at login and the one-time choice of a nickname. A
 * login answer is one record of 108 fields, some of which are comma-separated lists whose lengths
 * must match the sample tables. The tests build the record directly or run commands through a
 * game, then compare the answer text with the stored player.
 */
#include "server/game/AccountCommands.h"

#include <gtest/gtest.h>

#include "server/game/DefaultGame.h"
#include "server/game/SampleTableSizes.h"
#include "text/Split.h"

#include "SignedInGame.h"

namespace devserver {
namespace {

// Only the account identifier varies. UserIDLoginKey is sent as null, which is different from the
// empty nicknames beside it, and the key of -1 stands for not being signed in.
ServerRequest Login(const std::string& googleId) {
    return ServerRequest::FromFields({{"select", "login"}, {"GoogleID", googleId}, {"GoogleUserNickName", ""},
                                      {"UserNickName", ""}, {"UserIDLoginKey", std::nullopt}, {"LoginKey", "-1"}});
}

// Empty text is handled first because Split keeps empty pieces, and such a piece would be counted
// as an entry.
std::size_t ListLength(const std::string& list) { return list.empty() ? 0 : text::Split(list, ',').size(); }

TEST(AccountCommandsTest, TheLoginListsFollowTheSampleTables) {
    DevPlayer player;
    const std::vector<std::string> f = AccountCommands::LoginRecord(player);
    ASSERT_EQ(f.size(), 108u);
    // Pairs a field's index in the record with the number of entries its list must have. Fields 30
    // and 99 have fixed lengths and do not follow a table.
    const struct {
        int field;
        int length;
    } lists[] = {
        {21, SampleTableSizes::kMaterialItems}, {22, SampleTableSizes::kRunes},
        {24, SampleTableSizes::kAchievements},  {25, SampleTableSizes::kAchievements},
        {26, SampleTableSizes::kCraftingRecipes}, {87, SampleTableSizes::kLevelBonuses},
        {100, SampleTableSizes::kMines},        {101, SampleTableSizes::kMines},
        {102, SampleTableSizes::kStageMineAreas}, {105, SampleTableSizes::kQuests},
        {89, SampleTableSizes::kPotionBuffs},   {45, SampleTableSizes::kTicketMiningRewards},
        {30, 4},                                {99, 12},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.field);
        EXPECT_EQ(ListLength(f[static_cast<std::size_t>(list.field)]), static_cast<std::size_t>(list.length));
    }
    // The loop compares the record with the constants and would still pass if both changed
    // together, so the sizes themselves are pinned here.
    EXPECT_EQ(SampleTableSizes::kMaterialItems, 126);
    EXPECT_EQ(SampleTableSizes::kRunes, 33);
    EXPECT_EQ(SampleTableSizes::kAchievements, 26);
    EXPECT_EQ(SampleTableSizes::kCraftingRecipes, 176);
    EXPECT_EQ(SampleTableSizes::kLevelBonuses, 15);
    EXPECT_EQ(SampleTableSizes::kMines, 15);
    EXPECT_EQ(SampleTableSizes::kQuests, 12);
}

TEST(AccountCommandsTest, ANewAccountHasTheTutorialPartyInItsPartyAndFirstDeck) {
    DefaultGame game;
    const Reply reply = game.Run(Login("device-1"));
    ASSERT_EQ(reply.result(), "1");
    // The body ends its record with '&', so the first piece is the whole record and '`' then
    // separates its fields.
    const auto fields = text::Split(text::Split(reply.body(), '&').front(), '`');
    ASSERT_EQ(fields.size(), 108u);
    EXPECT_EQ(fields[30], "1,2,3,4");
    // The first deck holds the four heroes and eight free slots marked -1, which makes the 12
    // entries expected above.
    EXPECT_EQ(fields[99], "1,2,3,4,-1,-1,-1,-1,-1,-1,-1,-1");
    EXPECT_EQ(fields[90], "0");
    EXPECT_EQ(game.player().heroes.size(), 4u);
    // A second login of the same account keeps the heroes it has.
    game.Run(Login("device-1"));
    EXPECT_EQ(game.player().heroes.size(), 4u);
}

TEST(AccountCommandsTest, CreateNickNameStoresTheNameOnceAndRefusesWhatTheAnswerCannotCarry) {
    // Blank names answer 0. Names that are too long, or that hold a separator or a line break,
    // answer 2. The limit is 12 characters and not bytes: the Korean name has 12 characters in 36
    // UTF-8 bytes and passes, while the 13 Latin letters fail.
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"", "createnickname?0&"},
        {"   ", "createnickname?0&"},
        {"bad`name", "createnickname?2&"},
        {"a&b", "createnickname?2&"},
        {"line\nbreak", "createnickname?2&"},
        {"ThirteenChars", "createnickname?2&"},
        {"용사의이름은열두글자까지", "createnickname?1&0`용사의이름은열두글자까지&"},
        {"Newbie", "createnickname?1&0`Newbie&"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own session, since an account that already has a name answers 0 to
        // any further one.
        test_support::SignedInGame session;
        const Reply reply = session.Run("createnickname", {{"NickName", c.name}, {"RecomCode", ""}});
        EXPECT_EQ(reply.Text("createnickname"), c.expected);
    }
    test_support::SignedInGame session;
    session.Run("createnickname", {{"NickName", "First"}, {"RecomCode", ""}});
    const Reply again = session.Run("createnickname", {{"NickName", "Second"}, {"RecomCode", ""}});
    EXPECT_EQ(again.result(), "0");
    EXPECT_EQ(session.game.player().nickname, "First");
}

}  // namespace
}  // namespace devserver
