#include "server/game/ItemCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/SignedInGame.h"
#include "text/Split.h"

namespace devserver {
namespace {

std::vector<std::string> Fields(const Reply& reply) {
    const auto records = text::Split(reply.body(), '&');
    EXPECT_GE(records.size(), 2u);
    return records.empty() ? std::vector<std::string>{} : text::Split(records.front(), '`');
}

class ItemCommandsTest : public ::testing::Test {
protected:
    test_support::SignedInGame session;
    DevPlayer player() { return session.game.player(); }
};

TEST_F(ItemCommandsTest, CostsAreCheckedAndNothingChangesOnARefusal) {
    struct Case {
        std::string command;
        std::vector<ServerRequest::Field> keys;
    };
    const Case refused[] = {
        {"refining", {{"UseKryptoniteCnt", "13"}, {"MITIndex", "61"}}},  // more than owned
        {"refining", {{"UseKryptoniteCnt", "1"}, {"MITIndex", "11"}}},   // not kryptonite
        {"sellmaterial", {{"MITIndex", "11"}, {"sellcnt", "-3"}}},
        {"sellmaterial", {{"MITIndex", "11"}, {"sellcnt", "x"}}},
        {"usepotion", {{"MITIndex", "11"}}},                             // not a buff
        {"makingitem", {{"MIXIndex", "99999"}, {"MakingCnt", "1"}}},
        {"extractrune", {{"RuneIndex", "0"}, {"extractcnt", "1"}, {"runegrade", "1"}}},  // none owned
        {"settingrune", {{"TargetCharUniqueIndex", "424242"}, {"SelectedRuneIndex", "0"}, {"CurOpenRuneSlotCnt", "5"}}},
        {"buygold", {{"productId", "no_such_goods"}}},
        {"buysummonstone", {{"productId", "gold_10000"}}},  // goods of another command
    };
    const DevPlayer before = player();
    for (const Case& c : refused) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(session.Run(c.command, c.keys).result(), "0");
    }
    const DevPlayer after = player();
    EXPECT_EQ(after.gold, before.gold);
    EXPECT_EQ(after.jewels, before.jewels);
    EXPECT_EQ(after.items.materials, before.items.materials);
    EXPECT_EQ(after.items.owned, before.items.owned);
}

TEST_F(ItemCommandsTest, MakingARuneAndSettingItShowInTheHeroInventory) {
    const Reply made = session.Run("makerune");
    ASSERT_EQ(made.result(), "1");
    const std::string rune = Fields(made)[1];
    const int hero = player().heroes.front().uniqueIndex;
    const Reply set = session.Run("settingrune", {{"TargetCharUniqueIndex", std::to_string(hero)},
                                                  {"SelectedRuneIndex", rune},
                                                  {"CurOpenRuneSlotCnt", "1"}});
    ASSERT_EQ(set.result(), "1");
    EXPECT_EQ(Fields(set)[2], rune + ",-1,-1,-1,-1");
    const Reply inventory = session.Run("getcharinven");
    EXPECT_NE(inventory.body().find(rune + ",-1,-1,-1,-1"), std::string::npos);
    EXPECT_EQ(session.Run("removerune", {{"TargetCharUniqueIndex", std::to_string(hero)}, {"RemoveSlotIndex", "0"}, {"RuneGrade", "1"}})
                  .result(),
              "1");
    EXPECT_EQ(ItemCommands::HeroRuneSlots(player(), hero), "-1,-1,-1,-1,-1");
}

TEST_F(ItemCommandsTest, TheLoginCarriesTheItemState) {
    session.Run("makingitem", {{"MIXIndex", "100"}, {"MakingCnt", "1"}});
    const Reply login = session.game.Run(ServerRequest::FromFields({{"select", "login"}, {"GoogleID", "device-1"}}));
    const auto fields = Fields(login);
    ASSERT_EQ(fields.size(), 108u);
    EXPECT_EQ(fields[18], ItemCommands::kDropPercents);
    EXPECT_EQ(text::Split(fields[21], ',').size(), player().items.materials.size());
    EXPECT_NE(fields[26].find('1'), std::string::npos);  // the step made
    EXPECT_EQ(text::Split(fields[89], ',').size(), 10u);
}

}  // namespace
}  // namespace devserver
