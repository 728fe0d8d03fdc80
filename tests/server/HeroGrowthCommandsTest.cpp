/*
 * Drives the hero growth handlers directly, without a session, by passing each one a DevPlayer and
 * a built request. One table of growths feeds both tests: the first runs each growth with valid
 * input and checks the answer, the price and the used-up materials, while the second runs the same
 * growths with one thing wrong and expects the player to be unchanged. Each run starts from a
 * fresh player, so no growth sees the effects of another.
 */
#include "server/game/HeroGrowthCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "server/game/DevHeroLevels.h"
#include "text/Parse.h"
#include "text/Split.h"

namespace devserver {
namespace {

using Levels = DevHeroLevels;
using Handler = Reply (*)(DevPlayer&, const ServerRequest&);

// The values are the heroes' unique indexes. The case table also spells them out as text, in
// material lists such as "2,3" and in the second field of the expected answers, so renumbering
// here means changing those strings too.
enum Hero : int {
    kFresh = 1,      // grade 1, no experience
    kCapped = 2,     // grade 1 at its cap
    kCappedTwin = 3, // grade 1 at its cap, another row
    kHundred = 4,    // grade 6 at level 100
    kHundredB = 5,   // grade 6 at level 100
    kEvolving = 6,   // an evolving row, grade 7
    kTwin = 7,       // the same evolving row
    kLocked = 8,     // fresh, locked
    kInParty = 9,    // fresh, in the party
};

DevHero Make(int unique, int row, int grade, int exp) {
    DevHero hero;
    hero.uniqueIndex = unique;
    hero.heroIndex = row;
    hero.grade = grade;
    hero.exp = exp;
    return hero;
}

// Holds a hero for each situation the cases need and enough gold and jewels for any single growth
// in the table.
DevPlayer Player() {
    DevPlayer player;
    player.heroes = {Make(kFresh, 2, 1, 0),
                     Make(kCapped, 0, 1, Levels::CapMinExp(1)),
                     Make(kCappedTwin, 1, 1, Levels::CapMinExp(1)),
                     Make(kHundred, 16, 6, Levels::kLevel100MinExp),
                     Make(kHundredB, 17, 6, Levels::kLevel100MinExp),
                     Make(kEvolving, 168, 7, 0),
                     Make(kTwin, 168, 7, 0),
                     Make(kLocked, 3, 1, 0),
                     Make(kInParty, 4, 1, 0)};
    // Position 7 is kLocked: heroes stand in enum order and the enum starts at 1, so a hero's
    // position is its unique index minus one.
    player.heroes[7].locked = 1;
    player.party = {kInParty, -1, -1, -1};
    player.gold = 200000000;
    player.jewels = 50000;
    return player;
}

// Gives the fields of the first record only; the piece after the closing '&' is left to the caller
// to check.
std::vector<std::string> FieldsOf(const Reply& reply) {
    const std::vector<std::string> records = text::Split(reply.body(), '&');
    return records.empty() ? std::vector<std::string>{} : text::Split(records.front(), '`');
}

// One growth that must succeed. Both callbacks receive the player as the handler left it: answer
// builds the expected reply fields, and grown checks state that the reply comparison alone would
// not settle.
struct GrowthCase {
    const char* command;
    Handler handler;
    int target;
    const char* materials;  // nullptr: the request names none
    // Fields computed from the player afterwards, such as the remaining gold, only show that reply
    // and state agree. The amount itself has to be fixed by a literal here or by grown.
    std::function<std::vector<std::string>(const DevPlayer& after)> answer;
    std::function<void(const DevPlayer& after)> grown;
};

// The pointer refers into the given player's hero list and is valid only while that list is
// unchanged. Null means the hero is gone, which is how used-up materials are recognised.
const DevHero* Find(const DevPlayer& player, int unique) {
    for (const DevHero& hero : player.heroes)
        if (hero.uniqueIndex == unique) return &hero;
    return nullptr;
}

std::string Num(std::int64_t value) { return std::to_string(value); }

// Prices appear as what is left of the starting 200,000,000 gold or 50,000 jewels. For example,
// 48800 jewels after rubyupgradechar means a price of 1,200, and 32000 after rubyequipenchantchar
// means 18,000. The growths paid in jewels have null materials.
const std::vector<GrowthCase>& Cases() {
    static const std::vector<GrowthCase> cases = {
        {"enchantchar", &HeroGrowthCommands::EnchantChar, kFresh, "2,3",
         [](const DevPlayer& p) {
             const int exp = Find(p, kFresh)->exp;
             return std::vector<std::string>{"0", "1", Num(exp), Num(p.gold), Num(Levels::kLevel100MinExp), "0", "6", "0"};
         },
         [](const DevPlayer& p) {
             // Each of the two capped materials yields the feed value of grade 1, half its own
             // experience and 100 more. The price is 10 gold per point of the full gain, including
             // the part that the cap cuts off.
             const std::int64_t gain = 2 * (Levels::FeedNeedExp(1) + Levels::CapMinExp(1) / 2 + 100);
             EXPECT_EQ(Find(p, kFresh)->exp, Levels::CapMinExp(1));  // the gain passes the cap: held there
             EXPECT_EQ(p.gold, 200000000 - gain * 10);
         }},
        {"upgradechar", &HeroGrowthCommands::UpgradeChar, kCapped, "3",
         [](const DevPlayer& p) { return std::vector<std::string>{"0", "2", "2", Num(p.gold)}; },
         [](const DevPlayer& p) { EXPECT_EQ(p.gold, 200000000 - Levels::CapMinExp(1)); }},
        {"rubyupgradechar", &HeroGrowthCommands::RubyUpgradeChar, kCapped, nullptr,
         [](const DevPlayer&) { return std::vector<std::string>{"0", "2", "2", "48800"}; },
         [](const DevPlayer& p) { EXPECT_EQ(Find(p, kCapped)->grade, 2); }},
        {"chardefaultgradeup", &HeroGrowthCommands::CharDefaultGradeUp, kEvolving, "7",
         [](const DevPlayer&) { return std::vector<std::string>{"0", "6", "208", Num(200000000 - 100000000)}; },
         [](const DevPlayer& p) { EXPECT_EQ(Find(p, kEvolving)->heroIndex, 208); }},
        {"equipenchantchar", &HeroGrowthCommands::EquipEnchantChar, kHundred, "5",
         [](const DevPlayer&) { return std::vector<std::string>{"0", "4", "3,3,3,3", Num(200000000 - 380861)}; },
         [](const DevPlayer& p) { EXPECT_EQ(Find(p, kHundred)->optionValues, (std::array<int, 4>{3, 3, 3, 3})); }},
        {"rubyequipenchantchar", &HeroGrowthCommands::RubyEquipEnchantChar, kHundred, nullptr,
         [](const DevPlayer&) { return std::vector<std::string>{"0", "4", "3,3,3,3", "32000"}; },
         [](const DevPlayer& p) { EXPECT_NE(Find(p, kHundredB), nullptr); }},
        {"enchantoptionchar", &HeroGrowthCommands::EnchantOptionChar, kHundred, "5",
         [](const DevPlayer&) { return std::vector<std::string>{"0", "4", "1", Num(200000000 - 1000000)}; },
         [](const DevPlayer& p) { EXPECT_EQ(Find(p, kHundred)->skillSlot, 1); }},
        {"rubyenchantoptionchar", &HeroGrowthCommands::RubyEnchantOptionChar, kHundred, nullptr,
         [](const DevPlayer&) { return std::vector<std::string>{"0", "4", "1", "45000"}; },
         [](const DevPlayer& p) { EXPECT_EQ(p.jewels, 45000); }},
    };
    return cases;
}

// The target is passed as text so that a malformed number can be sent as well. With null materials
// the key is left out altogether, which differs from sending it empty.
ServerRequest Request(const GrowthCase& c, const std::string& target, const char* materials) {
    std::vector<ServerRequest::Field> fields{{"select", c.command}, {"TargetCharUniqueIndex", target}};
    if (materials != nullptr) fields.push_back({"ResourceCharUniqueIndex", materials});
    return ServerRequest::FromFields(std::move(fields));
}

TEST(HeroGrowthCommandsTest, EachGrowthTakesItsPriceAndMaterialsAndAnswersTheGrownHero) {
    for (const GrowthCase& c : Cases()) {
        SCOPED_TRACE(c.command);
        DevPlayer player = Player();
        const Reply reply = c.handler(player, Request(c, Num(c.target), c.materials));
        ASSERT_EQ(reply.result(), "1");
        EXPECT_EQ(text::Split(reply.body(), '&').back(), "");  // every record ends with '&'
        // The player is passed after the handler has run, since several expected fields are read
        // from the grown hero or the remaining gold.
        EXPECT_EQ(FieldsOf(reply), c.answer(player));
        if (c.materials != nullptr)
            for (const std::string& material : text::Split(c.materials, ',')) {
                // A used material must have left the hero list, not merely been marked, so looking
                // up its index has to give null.
                int unique = 0;
                ASSERT_TRUE(text::TryParse(material, unique));
                EXPECT_EQ(Find(player, unique), nullptr) << material;
            }
        c.grown(player);
    }
}

TEST(HeroGrowthCommandsTest, ARefusedGrowthChangesNothing) {
    // One way to spoil a valid request. An empty target stands for the growth's own target, and
    // the default gold and jewels match those of Player(), so a row changes just what it names.
    struct Refusal {
        const char* why;
        std::string target;
        const char* materials;  // for the growths that take materials
        std::int64_t gold = 200000000;
        int jewels = 50000;
    };
    const Refusal refusals[] = {
        {"an unknown target", "99", "5"},
        {"a target that is not a number", "4x", "5"},
        {"a locked material", "", "8"},
        {"a material in the party", "", "9"},
        {"the target as its own material", "", "self"},
        {"a material named twice", "", "5,5"},
        {"too little currency", "", nullptr, 0, 0},
    };
    for (const GrowthCase& c : Cases()) {
        for (const Refusal& r : refusals) {
            // Here "5" is a marker for "keep the growth's own materials", as null is; any other
            // text replaces them. So the unknown target row sends "2,3" for enchantchar, while the
            // locked row sends "8". Changing the marker in the table without changing it here
            // would turn those rows into material cases.
            const bool materialCase = r.materials != nullptr && std::string(r.materials) != "5";
            if (materialCase && c.materials == nullptr) continue;  // a jewel growth names no materials
            SCOPED_TRACE(std::string(c.command) + ": " + r.why);
            DevPlayer player = Player();
            player.gold = r.gold;
            player.jewels = r.jewels;
            // Copied after the row's gold and jewels are set, so the poor player is compared with
            // zero and not with the usual amounts.
            const DevPlayer before = player;
            const std::string target = r.target.empty() ? Num(c.target) : r.target;
            std::string materials = c.materials != nullptr ? c.materials : "";
            // "self" becomes the target's own index, for example "4" for equipenchantchar.
            if (materialCase) materials = std::string(r.materials) == "self" ? Num(c.target) : r.materials;
            const Reply reply =
                c.handler(player, Request(c, target, c.materials != nullptr ? materials.c_str() : nullptr));
            EXPECT_EQ(reply.result(), "0");
            EXPECT_EQ(player.heroes.size(), before.heroes.size());
            EXPECT_EQ(player.gold, before.gold);
            EXPECT_EQ(player.jewels, before.jewels);
            // The sizes were compared above, so position i is the same hero in both lists. The
            // fields compared are the ones that the growths in the table can raise or replace.
            for (std::size_t i = 0; i < player.heroes.size(); ++i) {
                EXPECT_EQ(player.heroes[i].exp, before.heroes[i].exp);
                EXPECT_EQ(player.heroes[i].grade, before.heroes[i].grade);
                EXPECT_EQ(player.heroes[i].heroIndex, before.heroes[i].heroIndex);
                EXPECT_EQ(player.heroes[i].optionValues, before.heroes[i].optionValues);
                EXPECT_EQ(player.heroes[i].skillSlot, before.heroes[i].skillSlot);
            }
        }
    }
}

}  // namespace
}  // namespace devserver
