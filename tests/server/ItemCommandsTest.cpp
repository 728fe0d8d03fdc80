/*
 * Runs item commands through a signed-in session and compares each reply with the player state
 * behind it. A test that needs a certain stock takes a copy of the player, edits it and hands it
 * back with SetPlayer before sending the command. Later steps often build on what earlier ones
 * left behind, so the order of commands inside a test matters. Refusals are checked by result 0
 * together with unchanged gold and materials.
 */
#include "server/game/ItemCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/SignedInGame.h"
#include "text/Split.h"

namespace devserver {
namespace {

// Expects at least two pieces because a record ends with '&', which leaves an empty piece after
// it. Only the first record is split into fields.
std::vector<std::string> Fields(const Reply& reply) {
    const auto records = text::Split(reply.body(), '&');
    EXPECT_GE(records.size(), 2u);
    return records.empty() ? std::vector<std::string>{} : text::Split(records.front(), '`');
}

// The session is built anew for each test, so no stock or gold carries over between tests.
class ItemCommandsTest : public ::testing::Test {
protected:
    test_support::SignedInGame session;
    // Returns a copy: editing it changes nothing in the game until it is given to SetPlayer, and a
    // copy taken earlier keeps the old values for comparison.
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
    // All the refused commands run in the same session between this copy and the next, so one
    // comparison covers them together.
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

TEST_F(ItemCommandsTest, RuneSlotsOpenByOptionGradeAndByAPaidUnlock) {
    // The gold pays for one unlock at 200,000,000 and leaves 100,000,000, too little for the next
    // at 300,000,000. The rune pieces are enough for the two runes made below.
    DevPlayer rich = player();
    rich.gold = 300000000;
    rich.heroes.front().optionValues = {100, 100, 100, 100};  // option grade 3: slot 0
    rich.items.materials[DevItems::kRunePieces] = 20;
    session.game.SetPlayer(rich);
    const int hero = rich.heroes.front().uniqueIndex;
    const std::string id = std::to_string(hero);
    EXPECT_EQ(ItemCommands::OptionGrade(ItemCatalogue::Sample(), rich, rich.heroes.front()), 3);
    // The list has one entry per slot: -1 is open and empty, -2 is closed, and any other value is
    // the index of the rune set there.
    EXPECT_EQ(ItemCommands::HeroRuneSlots(player(), hero), "-1,-2,-2,-2,-2");
    EXPECT_NE(session.Run("getcharinven").body().find("-1,-2,-2,-2,-2"), std::string::npos);

    // Makes a rune and returns its index as text, ready to be sent back in settingrune. EXPECT is
    // used because a GoogleTest ASSERT cannot be used in a function that returns a value.
    const auto makeRune = [this] {
        const Reply made = session.Run("makerune");
        EXPECT_EQ(made.result(), "1");
        return Fields(made)[1];
    };
    const auto setRune = [this, &id](const std::string& rune) {
        return session.Run("settingrune", {{"TargetCharUniqueIndex", id}, {"SelectedRuneIndex", rune}, {"CurOpenRuneSlotCnt", "5"}});
    };
    const std::string first = makeRune();
    const Reply set = setRune(first);
    ASSERT_EQ(set.result(), "1");
    EXPECT_EQ(Fields(set)[2], first + ",-2,-2,-2,-2");
    // A closed slot takes no rune, whatever count the client sends.
    const std::string second = makeRune();
    // Slot 0 is taken and slot 1 is still closed, so this rune has nowhere to go. It is kept and
    // set once slot 1 has been unlocked.
    EXPECT_EQ(setRune(second).result(), "0");

    // Slot 1 for 200,000,000 gold, once.
    const auto unlock = [this, &id](int slot) {
        return session.Run("runeslotunlock", {{"TargetCharUniqueIndex", id}, {"UnlockSlotIndex", std::to_string(slot)}});
    };
    EXPECT_EQ(unlock(0).result(), "0");  // open by grade already
    const Reply opened = unlock(1);
    ASSERT_EQ(opened.result(), "1");
    EXPECT_EQ(Fields(opened)[2], first + ",-1,-2,-2,-2");
    EXPECT_EQ(Fields(opened)[3], "100000000");
    EXPECT_EQ(unlock(1).result(), "0");
    EXPECT_EQ(unlock(2).result(), "0");  // 300,000,000 > 100,000,000 left
    EXPECT_EQ(player().gold, 100000000);
    // The same request that was refused before now succeeds, and the rune lands in slot 1 without
    // replacing the first one.
    const Reply setSecond = setRune(second);
    ASSERT_EQ(setSecond.result(), "1");
    EXPECT_EQ(Fields(setSecond)[2], first + "," + second + ",-2,-2,-2");

    // A higher grade opens more slots; the runes stay.
    DevPlayer grown = player();
    grown.heroes.front().optionValues = {200, 200, 200, 200};  // grade 5: slots 0 to 2
    session.game.SetPlayer(grown);
    // Slot 1 was already paid for and filled, so the only change from grade 5 is slot 2, which
    // goes from -2 to -1.
    EXPECT_EQ(ItemCommands::HeroRuneSlots(player(), hero), first + "," + second + ",-1,-2,-2");
    // Taking a rune off leaves its slot open.
    ASSERT_EQ(session.Run("removerune", {{"TargetCharUniqueIndex", id}, {"RemoveSlotIndex", "0"}, {"RuneGrade", "1"}}).result(), "1");
    EXPECT_EQ(ItemCommands::HeroRuneSlots(player(), hero), "-1," + second + ",-1,-2,-2");
}

TEST_F(ItemCommandsTest, RebirthTakesGoldAndTheMaterialItsLevelSelectsUpToFiftyRebirths) {
    constexpr int kKnightSlot0Base = 100;
    const ItemCatalogue& catalogue = ItemCatalogue::Sample();
    // RecipeAt turns a recipe index into its position in the catalogue. The owned counts are kept
    // by position, so 109 itself must not be used to index them.
    const auto at = catalogue.RecipeAt(109);
    ASSERT_TRUE(at.has_value());
    ASSERT_EQ(catalogue.RebirthRowOf(0), at);
    DevPlayer rich = player();
    rich.gold = 25000000;
    // The player owns the base equipment as well as one of the rebirth row; the owned count of
    // that row serves as the rebirth level.
    rich.items.owned[*catalogue.RecipeAt(kKnightSlot0Base)] = 1;
    rich.items.owned[*at] = 1;
    rich.items.materials[1] = 399;  // level 1: material 1 (grade 1, 40%) x 10 x 40 = 400
    session.game.SetPlayer(rich);
    const auto rebirth = [this](int index) { return session.Run("equiprebirth", {{"ResetMIXIndex", std::to_string(index)}}); };
    // One material short of 400 must refuse the whole rebirth, and the next line shows that no
    // gold was taken first.
    EXPECT_EQ(rebirth(109).result(), "0");
    EXPECT_EQ(player().gold, 25000000);
    EXPECT_EQ(rebirth(105).result(), "0");  // not a rebirth row
    DevPlayer stocked = player();
    stocked.items.materials[1] = 400;
    session.game.SetPlayer(stocked);
    const Reply reborn = rebirth(109);
    ASSERT_EQ(reborn.result(), "1");
    const auto fields = Fields(reborn);
    ASSERT_EQ(fields.size(), 4u);
    // The level rises from 1 to 2, all 400 of the material are used, and 25,000,000 gold falls by
    // 10,000,000.
    EXPECT_EQ(text::Split(fields[1], ',')[*at], "2");
    EXPECT_EQ(text::Split(fields[2], ',')[1], "0");
    EXPECT_EQ(fields[3], "15000000");
    EXPECT_EQ(player().items.materials[1], 0);
    EXPECT_EQ(player().items.owned[*at], 2);

    // Level 50 is the last rebirth offered (material 10, grade 5, 10% x 10 x 5 = 500); 51 is refused.
    struct Case {
        int level;
        std::string result;
    };
    // Gold and material 10 are the same in both runs and cover the price at level 50, so the level
    // is the only thing that differs.
    for (const Case& c : {Case{50, "1"}, Case{51, "0"}}) {
        SCOPED_TRACE(c.level);
        DevPlayer at50 = player();
        at50.gold = 10000000;
        at50.items.owned[*at] = c.level;
        at50.items.materials[10] = 500;
        session.game.SetPlayer(at50);
        EXPECT_EQ(rebirth(109).result(), c.result);
        EXPECT_EQ(player().items.materials[10], c.result == "1" ? 0 : 500);
    }
}

TEST_F(ItemCommandsTest, CraftingRoomMakingsCostTheirCountAndAddTheProduct) {
    struct Case {
        int recipe;
        int count;
        std::string result;
    };
    const ItemCatalogue& catalogue = ItemCatalogue::Sample();
    // The rows share one session and run in order. The first uses 3 x 5 = 15 of a material that
    // starts at 20, and the later row for 7 stones counts on that; reordering them changes what is
    // tested.
    const Case cases[] = {
        {0, 3, "1"},    // summon stone 0: 5, 3 and 1 per stone, 1,000 gold
        {5, 2, "1"},    // medals
        {7, 1, "1"},    // MP potions
        {9, 2, "1"},    // rune pieces (a material): 2 of 61 and 1 of 82 each, 3,000 gold
        {0, 7, "0"},    // 35 of a material with 20 - 15 left
        {100, 2, "0"},  // equipment one at a time
        {5, 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        // Read again for each row, since earlier makings have already changed the stock.
        const DevPlayer before = player();
        const Reply made = session.Run("makingitem", {{"MIXIndex", std::to_string(c.recipe)}, {"MakingCnt", std::to_string(c.count)}});
        ASSERT_EQ(made.result(), c.result);
        const DevPlayer after = player();
        const ItemCatalogue::Recipe& recipe = catalogue.recipes[*catalogue.RecipeAt(c.recipe)];
        if (c.result == "0") {
            EXPECT_EQ(after.gold, before.gold);
            EXPECT_EQ(after.items.materials, before.items.materials);
            continue;
        }
        EXPECT_EQ(Fields(made)[1], std::to_string(after.gold));
        EXPECT_EQ(after.gold, before.gold - recipe.gold * c.count);
        for (std::size_t j = 0; j < recipe.needs.size(); ++j) {
            // A recipe names its materials by index while the stock is kept by position, so each
            // one is translated first.
            const std::size_t m = *catalogue.MaterialAt(recipe.needs[j]);
            EXPECT_EQ(after.items.materials[m], before.items.materials[m] - recipe.counts[j] * c.count) << recipe.needs[j];
        }
        // These four checks run for every successful making, whatever it produces. A product of
        // another type must show a difference of 0, so making 2 rune pieces has to add 2 there and
        // nothing to stones, medals or potions.
        EXPECT_EQ(after.items.summonStones[0] - before.items.summonStones[0], recipe.resultType == 2 ? c.count : 0);
        EXPECT_EQ(after.items.medals - before.items.medals, recipe.resultType == 1 ? c.count : 0);
        EXPECT_EQ(after.items.mpPotions - before.items.mpPotions, recipe.resultType == 3 ? c.count : 0);
        EXPECT_EQ(after.items.materials[DevItems::kRunePieces] - before.items.materials[DevItems::kRunePieces],
                  recipe.resultType == 6 ? c.count : 0);
    }
}

TEST_F(ItemCommandsTest, TheLoginCarriesTheItemState) {
    // Done before the login so that the owned equipment list has a count to show.
    session.Run("makingitem", {{"MIXIndex", "100"}, {"MakingCnt", "1"}});
    const Reply login = session.game.Run(ServerRequest::FromFields({{"select", "login"}, {"GoogleID", "device-1"}}));
    const auto fields = Fields(login);
    // Asserted because the checks below read as far as field 89.
    ASSERT_EQ(fields.size(), 108u);
    EXPECT_EQ(fields[18], ItemCommands::kDropPercents);
    // The materials field has one entry per material, so its length must match the player's stock
    // list.
    EXPECT_EQ(text::Split(fields[21], ',').size(), player().items.materials.size());
    EXPECT_NE(fields[26].find('1'), std::string::npos);  // the step made
    EXPECT_EQ(text::Split(fields[89], ',').size(), 10u);
}

}  // namespace
}  // namespace devserver
