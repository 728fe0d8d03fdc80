/*
 * Answers the hero growth, selling, lock, party and inn commands by checking a request against the
 * player and then changing the player's heroes and balances. Most growth commands are a constant
 * Growth, a set of plain function pointers, handed to Grow, which runs them in a fixed order:
 * read, allow, price, apply, pay, remove the materials, answer. The other handlers do their own
 * checks, and selling shares ReadMaterials and RemoveHeroes with Grow. Materials travel as
 * pointers into player.heroes, so they must be turned into unique indexes before any hero is
 * erased. A refusal answers "0" and a success "1".
 */
#include "server/game/HeroGrowthCommands.h"

#include <algorithm>

#include "server/game/DefaultGame.h"
#include "server/game/DevHeroLevels.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "text/ToText.h"

namespace devserver {

namespace {

using Levels = DevHeroLevels;

// Takes 64 bits so that the gold total and the int fields go through the same conversion.
std::string Num(std::int64_t value) { return text::ToString(value); }

// Packs the four values into one answer field: {3, 0, 12, 300} becomes "3,0,12,300".
std::string JoinValues(const std::array<int, 4>& values) {
    std::vector<std::string> pieces;
    for (int v : values) pieces.push_back(Num(v));
    return text::Join(pieces, ",");
}

// Gives RemoveHeroes values to compare instead of pointers, because erasing shifts heroes and a
// pointer could then name a different one.
std::vector<int> UniqueIndexes(const std::vector<DevHero*>& heroes) {
    std::vector<int> indexes;
    for (const DevHero* hero : heroes) indexes.push_back(hero->uniqueIndex);
    return indexes;
}

}  // namespace

// The comparison is >= from a start of 0, so a hero without experience still sets the grade and a
// tie goes to the later hero: two heroes at 0 with grades 1 and 2 give experience 0 and grade 2.
// With no heroes both results are 0.
int HeroGrowthCommands::AccountExp(const DevPlayer& player, int& grade) {
    int best = 0;
    grade = 0;
    for (const DevHero& hero : player.heroes) {
        if (hero.exp >= best) {
            best = hero.exp;
            grade = hero.grade;
        }
    }
    return best;
}

namespace {

// The rows that may evolve. The rows EvolvedRow leads to, 208 to 213 and 218 to 221, lie outside
// both ranges, so a hero evolves once at most.
bool IsEvolvingRow(int heroIndex) { return (heroIndex >= 168 && heroIndex <= 173) || (heroIndex >= 214 && heroIndex <= 217); }

// Holds only for rows that passed IsEvolvingRow, since any other index would be shifted too. The
// first range moves by 40 (168 to 208, 173 to 213), the second by 4 (214 to 218, 217 to 221).
int EvolvedRow(int heroIndex) { return heroIndex <= 173 ? heroIndex + 40 : heroIndex + 4; }

using Materials = HeroGrowthCommands::Materials;
using Fields = HeroGrowthCommands::Fields;

// The experience the materials feed: each its grade's level need, half its experience and 100.
std::int64_t FeedingGain(const Materials& materials) {
    // The halving is integer division, so a material with 2001 experience adds 1000, then 100 and
    // its grade's need. EnchantChar uses this sum twice, for the price and for the experience, and
    // both must come from the same list.
    std::int64_t gain = 0;
    for (const DevHero* material : materials) gain += Levels::FeedNeedExp(material->grade) + material->exp / 2 + 100;
    return gain;
}

// Grade 5 is the last that can rise, so 6 is the highest grade an upgrade reaches.
bool CanRaiseGrade(const DevHero& hero) { return hero.grade <= 5 && Levels::AtCap(hero.exp, hero.grade); }

// Leaves the experience as it is, so the hero starts the new grade with what brought it to the old
// cap. It can't fail, because CanRaiseGrade has already been tested by the rule of both upgrades.
bool RaiseGrade(DevHero& hero, const Materials&) {
    hero.grade += 1;
    return true;
}

// The total is what remains of the currency that was paid, which lets the gold and the jewel
// upgrade share one answer.
Fields GradeAnswer(const DevPlayer&, const DevHero& grown, std::int64_t total) {
    return {"0", Num(grown.uniqueIndex), Num(grown.grade), Num(total)};
}

// The option values share one comma-joined field, so the total stays the fourth field, as in the
// other shared answers.
Fields OptionsAnswer(const DevPlayer&, const DevHero& grown, std::int64_t total) {
    return {"0", Num(grown.uniqueIndex), JoinValues(grown.optionValues), Num(total)};
}

Fields SkillSlotAnswer(const DevPlayer&, const DevHero& grown, std::int64_t total) {
    return {"0", Num(grown.uniqueIndex), Num(grown.skillSlot), Num(total)};
}

// Raises each option value by up to 3, never past 300; false when none could rise.
bool RaiseOptions(DevHero& hero, const Materials&) {
    bool any = false;
    for (int& value : hero.optionValues) {
        // The lower bound of 0 keeps a value already above the cap from being pulled down. A value
        // of 120 gains 3, 299 gains 1 and 300 gains 0.
        const int gain = std::clamp(HeroGrowthCommands::kOptionCap - value, 0, HeroGrowthCommands::kOptionGain);
        any = any || gain > 0;
        value += gain;
    }
    // False means that no value was changed, so Grow can refuse without undoing anything and
    // before it takes the price.
    return any;
}

// The draw of the development server: the next slot.
bool NextSkillSlot(DevHero& hero, const Materials&) {
    // The remainder keeps the slot within 0 to 3: after 3 comes 0 again.
    hero.skillSlot = (hero.skillSlot + 1) % 4;
    return true;
}

// Fields not named here keep the defaults of DevHero. The caller must pass a unique index that is
// still free and move the player's counter past it.
DevHero Bench(int uniqueIndex, int heroIndex, int grade, int exp) {
    DevHero hero;
    hero.uniqueIndex = uniqueIndex;
    hero.heroIndex = heroIndex;
    hero.grade = grade;
    hero.exp = exp;
    return hero;
}

}  // namespace

// Ties each command name to its handler. The handlers are static and share one signature, so
// whatever must last between requests has to live in the DevPlayer.
void HeroGrowthCommands::Register(DefaultGame& game) {
    game.Register("setmasterchar", &HeroGrowthCommands::SetMasterChar);
    game.Register("enchantchar", &HeroGrowthCommands::EnchantChar);
    game.Register("upgradechar", &HeroGrowthCommands::UpgradeChar);
    game.Register("rubyupgradechar", &HeroGrowthCommands::RubyUpgradeChar);
    game.Register("chardefaultgradeup", &HeroGrowthCommands::CharDefaultGradeUp);
    game.Register("charpointsetting", &HeroGrowthCommands::CharPointSetting);
    game.Register("equipenchantchar", &HeroGrowthCommands::EquipEnchantChar);
    game.Register("rubyequipenchantchar", &HeroGrowthCommands::RubyEquipEnchantChar);
    game.Register("enchantoptionchar", &HeroGrowthCommands::EnchantOptionChar);
    game.Register("rubyenchantoptionchar", &HeroGrowthCommands::RubyEnchantOptionChar);
    game.Register("sellchar", &HeroGrowthCommands::SellChar);
    game.Register("expandinn", &HeroGrowthCommands::ExpandInn);
    game.Register("setcharlock", &HeroGrowthCommands::SetCharLock);
    game.Register("changeselectedchar", &HeroGrowthCommands::ChangeSelectedChar);
}

void HeroGrowthCommands::GiveReturningBench(DevPlayer& player) {
    // Six consecutive indexes are taken from the counter, which must end up beyond them: a counter
    // of 10 gives heroes 10 to 15 and then stands at 16. Otherwise the next hero would share an
    // index with one of these, and FindHero would return only the first.
    const int first = player.nextHeroUniqueIndex;
    // This hero and the next have the same grade and stand at the experience EnchantChar feeds up
    // to, so they can serve as target and material of a gold upgrade.
    player.heroes.push_back(Bench(first, 0, 1, Levels::CapMinExp(1)));
    player.heroes.push_back(Bench(first + 1, 1, 1, Levels::CapMinExp(1)));
    player.heroes.push_back(Bench(first + 2, 2, 1, 0));
    player.heroes.push_back(Bench(first + 3, 3, 1, 0));
    player.heroes.push_back(Bench(first + 4, 4, 2, 0));
    player.heroes.push_back(Bench(first + 5, 5, 2, 0));
    player.nextHeroUniqueIndex = first + 6;
    // Balances are raised to a floor, not set: 50000 gold becomes 200000, while 500000 stays.
    player.gold = std::max<std::int64_t>(player.gold, 200000);
    player.jewels = std::max(player.jewels, 3000);
    // Entry 0 exists only once the list has been sized, so an empty list is left alone.
    if (!player.items.summonStones.empty()) player.items.summonStones[0] = std::max(player.items.summonStones[0], 3);
}

// The pointer leads into player.heroes and may become invalid as soon as heroes are added or
// erased. It is null when no hero has the index, which callers must check.
DevHero* HeroGrowthCommands::FindHero(DevPlayer& player, int uniqueIndex) {
    for (DevHero& hero : player.heroes)
        if (hero.uniqueIndex == uniqueIndex) return &hero;
    return nullptr;
}

// The party holds unique indexes, with -1 for an empty place as ChangeSelectedChar writes it.
bool HeroGrowthCommands::InParty(const DevPlayer& player, int uniqueIndex) {
    return std::find(player.party.begin(), player.party.end(), uniqueIndex) != player.party.end();
}

// The value may be used only when this returns true. A missing key ends the test before anything
// is parsed.
bool HeroGrowthCommands::ReadInt(const ServerRequest& request, const char* key, int& value) {
    const std::optional<std::string> text = request.Get(key);
    return text && text::TryParse(*text, value);
}

// Stops at the first piece that fails, when the list may already hold earlier heroes, so callers
// must not use it after false.
bool HeroGrowthCommands::ReadMaterials(DevPlayer& player, const ServerRequest& request, int target,
                                       std::size_t limit, std::vector<DevHero*>& materials) {
    materials.clear();
    const std::vector<std::string> pieces = text::Split(request.Value("ResourceCharUniqueIndex"), ',');
    if (pieces.empty() || pieces.size() > limit) return false;
    for (const std::string& piece : pieces) {
        int uniqueIndex = 0;
        // A target fed to itself would be erased by its own growth. SellChar has no target and
        // passes -1, so a piece of "-1" is refused there.
        if (!text::TryParse(piece, uniqueIndex) || uniqueIndex == target) return false;
        DevHero* hero = FindHero(player, uniqueIndex);
        if (hero == nullptr || hero->locked == 1 || InParty(player, uniqueIndex)) return false;
        // Without this test "7,7" would count hero 7 twice in the experience or the sale value,
        // although it can be removed only once.
        if (std::find(materials.begin(), materials.end(), hero) != materials.end()) return false;
        materials.push_back(hero);
    }
    return true;
}

// Deck places that named a removed hero become -1: removing 12 turns 12, 5, -1 into -1, 5, -1. The
// party isn't touched here, because the indexes come from ReadMaterials, which refuses party
// members. An empty list, as after a jewel growth, changes nothing.
void HeroGrowthCommands::RemoveHeroes(DevPlayer& player, const std::vector<int>& uniqueIndexes) {
    std::erase_if(player.heroes, [&uniqueIndexes](const DevHero& hero) {
        return std::find(uniqueIndexes.begin(), uniqueIndexes.end(), hero.uniqueIndex) != uniqueIndexes.end();
    });
    for (int& entry : player.growth.decks)
        if (std::find(uniqueIndexes.begin(), uniqueIndexes.end(), entry) != uniqueIndexes.end()) entry = -1;
}

// ---- The representative hero ----

Reply HeroGrowthCommands::SetMasterChar(DevPlayer& player, const ServerRequest& request) {
    int heroIndex = 0;
    if (!ReadInt(request, "CharIndex", heroIndex)) return Reply::Answer("0");
    // Compares the hero row and not the unique index, so one owned copy of that hero is enough.
    const bool owned = std::any_of(player.heroes.begin(), player.heroes.end(),
                                   [heroIndex](const DevHero& hero) { return hero.heroIndex == heroIndex; });
    if (!owned) return Reply::Answer("0");
    return Reply::Records("1", {{"0", Num(heroIndex)}});
}

// ---- The growth shape ----

Reply HeroGrowthCommands::Grow(DevPlayer& player, const ServerRequest& request, const Growth& growth) {
    int target = 0;
    std::vector<DevHero*> materials;
    if (!ReadInt(request, "TargetCharUniqueIndex", target)) return Reply::Answer("0");
    // A growth with a limit of 0 skips the request's list and runs with no materials. With a limit
    // of 1, ReadMaterials lets exactly one hero through, and the rules that call materials.front()
    // depend on that.
    if (growth.materials > 0 && !ReadMaterials(player, request, target, growth.materials, materials))
        return Reply::Answer("0");
    DevHero* hero = FindHero(player, target);
    if (hero == nullptr || !growth.allowed(*hero, materials)) return Reply::Answer("0");
    // The price has to be fixed before apply changes the hero. A jewel upgrade from grade 3 costs
    // the 5000 of grade 4; asked after the change, it would be the 9000 of grade 5.
    const std::int64_t price = growth.price(*hero, materials);
    const bool jewels = growth.paid == Growth::Paid::Jewels;
    // The order of the two tests matters: apply changes the hero, so it may run only once the
    // balance is known to cover the price. When apply returns false, nothing has been paid yet.
    if ((jewels ? player.jewels : player.gold) < price || !growth.apply(*hero, materials)) return Reply::Answer("0");
    // The cast loses nothing, as the price is at most player.jewels by now and that is an int.
    if (jewels) player.jewels -= static_cast<int>(price);
    else player.gold -= price;
    // A copy is needed because removing materials can shift the target within player.heroes, after
    // which the pointer may name another hero.
    const DevHero grown = *hero;
    RemoveHeroes(player, UniqueIndexes(materials));
    // Built after payment and removal, so the total is the new balance and the account experience
    // of EnchantChar counts only the heroes that are left.
    return Reply::Records("1", {growth.answer(player, grown, jewels ? player.jewels : player.gold)});
}

// ---- Feeding ----

Reply HeroGrowthCommands::EnchantChar(DevPlayer& player, const ServerRequest& request) {
    // The initialisers follow the member order of Growth: currency, material limit, rule, price,
    // change, answer. The lambdas capture nothing, which is what lets them convert to plain
    // function pointers.
    static constexpr Growth kFeeding{
        Growth::Paid::Gold, kMaxMaterials,
        [](const DevHero& hero, const Materials&) { return !Levels::AtCap(hero.exp, hero.grade); },
        [](const DevHero&, const Materials& materials) { return FeedingGain(materials) * 10; },
        [](DevHero& hero, const Materials& materials) {
            // Experience above the cap is lost while the price still counts the full gain. With a
            // cap of 10000, a hero at 9500 and a gain of 800 ends at 10000 for 8000 gold. The
            // minimum is taken in 64 bits before the cast to int.
            hero.exp = static_cast<int>(std::min<std::int64_t>(hero.exp + FeedingGain(materials), Levels::CapMinExp(hero.grade)));
            return true;
        },
        [](const DevPlayer& player, const DevHero& grown, std::int64_t gold) {
            int accountGrade = 0;
            // Must run before the fields are listed, since it also fills accountGrade through its
            // reference.
            const int accountExp = AccountExp(player, accountGrade);
            return Fields{"0", Num(grown.uniqueIndex), Num(grown.exp), Num(gold), Num(accountExp), "0",
                          Num(accountGrade), "0"};
        }};
    return Grow(player, request, kFeeding);
}

// ---- Star upgrade ----

int HeroGrowthCommands::RubyUpgradePrice(int gradeToReach) {
    // A result of 0 means that the grade can't be bought. RubyUpgradeChar tests for it, so such a
    // grade is refused and not given away.
    switch (gradeToReach) {
        case 2: return 1200;
        case 3: return 2400;
        case 4: return 5000;
        case 5: return 9000;
        case 6: return 18000;
        default: return 0;
    }
}

Reply HeroGrowthCommands::UpgradeChar(DevPlayer& player, const ServerRequest& request) {
    static constexpr Growth kUpgrade{
        Growth::Paid::Gold, 1,
        [](const DevHero& hero, const Materials& materials) {
            const DevHero& material = *materials.front();
            // Target and material need the same grade and both must be at the cap, but they may be
            // different hero rows. The equal grades also mean that the gold price, read from the
            // material, is that of the target's grade.
            return CanRaiseGrade(hero) && material.grade == hero.grade && Levels::AtCap(material.exp, material.grade);
        },
        [](const DevHero&, const Materials& materials) { return std::int64_t{Levels::CapMinExp(materials.front()->grade)}; },
        &RaiseGrade, &GradeAnswer};
    return Grow(player, request, kUpgrade);
}

Reply HeroGrowthCommands::RubyUpgradeChar(DevPlayer& player, const ServerRequest& request) {
    // Prices look at the grade to be reached: a hero of grade 5 pays RubyUpgradePrice(6), 18000
    // jewels, and one of grade 6 is stopped by CanRaiseGrade.
    static constexpr Growth kRubyUpgrade{
        Growth::Paid::Jewels, 0, [](const DevHero& hero, const Materials&) { return CanRaiseGrade(hero) && RubyUpgradePrice(hero.grade + 1) > 0; },
        [](const DevHero& hero, const Materials&) { return std::int64_t{RubyUpgradePrice(hero.grade + 1)}; }, &RaiseGrade,
        &GradeAnswer};
    return Grow(player, request, kRubyUpgrade);
}

// ---- Evolution ----

Reply HeroGrowthCommands::CharDefaultGradeUp(DevPlayer& player, const ServerRequest& request) {
    static constexpr Growth kEvolution{
        Growth::Paid::Gold, 1,
        [](const DevHero& hero, const Materials& materials) {
            // The material must be a second copy of the same hero row. Neither grade nor
            // experience is asked of either hero.
            return IsEvolvingRow(hero.heroIndex) && materials.front()->heroIndex == hero.heroIndex;
        },
        [](const DevHero&, const Materials&) { return kEvolutionPrice; },
        [](DevHero& hero, const Materials&) {
            // Only the row changes; grade, experience, options and stat points stay with the hero.
            hero.heroIndex = EvolvedRow(hero.heroIndex);
            return true;
        },
        [](const DevPlayer&, const DevHero& grown, std::int64_t gold) {
            return Fields{"0", Num(grown.uniqueIndex), Num(grown.heroIndex), Num(gold)};
        }};
    return Grow(player, request, kEvolution);
}

// ---- Stat points ----

Reply HeroGrowthCommands::CharPointSetting(DevPlayer& player, const ServerRequest& request) {
    int target = 0;
    if (!ReadInt(request, "TargetCharUniqueIndex", target)) return Reply::Answer("0");
    DevHero* hero = FindHero(player, target);
    if (hero == nullptr) return Reply::Answer("0");
    // The increments are collected here first and written after all checks, so a bad fourth value
    // can't leave the first three applied.
    std::array<int, 4> added{};
    int sum = 0;
    for (int i = 0; i < 4; ++i) {
        const std::string key = "AddValue" + std::to_string(i);
        if (!ReadInt(request, key.c_str(), added[static_cast<std::size_t>(i)]) || added[static_cast<std::size_t>(i)] < 0 ||
            added[static_cast<std::size_t>(i)] > 110)
            return Reply::Answer("0");
        // Counts the points already spent along with the new ones, because the limit below applies
        // to the hero's total.
        sum += added[static_cast<std::size_t>(i)] + hero->statPoints[static_cast<std::size_t>(i)];
    }
    // Without the level table the server holds the points to the grade's cap level.
    if (sum == 0 || sum > hero->grade * 10 + 40) return Reply::Answer("0");
    for (std::size_t i = 0; i < added.size(); ++i) hero->statPoints[i] += added[i];
    return Reply::Records("1", {{"0", Num(hero->uniqueIndex), JoinValues(hero->statPoints)}});
}

// ---- Equipment efficiency ----

Reply HeroGrowthCommands::EquipEnchantChar(DevPlayer& player, const ServerRequest& request) {
    static constexpr Growth kEfficiency{
        Growth::Paid::Gold, 1,
        [](const DevHero& hero, const Materials& materials) {
            // Options aren't looked at here. A target with all four at the cap passes this rule
            // and is refused by RaiseOptions, before gold or material is taken.
            return Levels::AtLevel100(hero.exp) && Levels::AtLevel100(materials.front()->exp);
        },
        [](const DevHero&, const Materials& materials) { return std::int64_t{Levels::CapMinExp(materials.front()->grade)}; },
        &RaiseOptions, &OptionsAnswer};
    return Grow(player, request, kEfficiency);
}

Reply HeroGrowthCommands::RubyEquipEnchantChar(DevPlayer& player, const ServerRequest& request) {
    // No level is required on this path, so beyond an unknown target only a short balance or four
    // options at the cap can refuse it.
    static constexpr Growth kRubyEfficiency{
        Growth::Paid::Jewels, 0, [](const DevHero&, const Materials&) { return true; },
        [](const DevHero&, const Materials&) { return std::int64_t{kEquipEnchantJewels}; }, &RaiseOptions, &OptionsAnswer};
    return Grow(player, request, kRubyEfficiency);
}

// ---- Option re-roll ----

Reply HeroGrowthCommands::EnchantOptionChar(DevPlayer& player, const ServerRequest& request) {
    static constexpr Growth kReroll{
        Growth::Paid::Gold, 1,
        [](const DevHero& hero, const Materials& materials) {
            // Only experience counts: the two heroes may differ in grade and in row.
            return hero.exp >= Levels::kLevel100MinExp && Levels::AtLevel100(materials.front()->exp);
        },
        [](const DevHero&, const Materials&) { return kRerollGold; }, &NextSkillSlot, &SkillSlotAnswer};
    return Grow(player, request, kReroll);
}

Reply HeroGrowthCommands::RubyEnchantOptionChar(DevPlayer& player, const ServerRequest& request) {
    // NextSkillSlot can't fail, so a known target is refused only for its experience or a short
    // balance.
    static constexpr Growth kRubyReroll{
        Growth::Paid::Jewels, 0, [](const DevHero& hero, const Materials&) { return hero.exp >= Levels::kLevel100MinExp; },
        [](const DevHero&, const Materials&) { return std::int64_t{kRerollJewels}; }, &NextSkillSlot, &SkillSlotAnswer};
    return Grow(player, request, kRubyReroll);
}

// ---- Selling ----

int HeroGrowthCommands::SellValue(const DevHero& hero) {
    int value = 0;
    // The first band that fits decides, so the limits must stay in falling order. Options of 300,
    // 120, 50 and 49 give 10 + 2 + 1 + 0 = 13.
    for (int v : hero.optionValues) value += v >= 300 ? 10 : v >= 250 ? 8 : v >= 200 ? 6 : v >= 150 ? 4 : v >= 100 ? 2 : v >= 50 ? 1 : 0;
    // A hero's table grade is at most its star grade: the bound of the grade part.
    static constexpr int kGradeValue[] = {0, 1, 25, 50, 75, 100};
    // The clamp keeps the table index valid, and grade 6 counts like grade 5. The 13 points above
    // on a grade 3 hero make 63; the most a hero can bring is 40 + 100 = 140.
    return value + kGradeValue[std::clamp(hero.grade, 0, 5)];
}

Reply HeroGrowthCommands::SellChar(DevPlayer& player, const ServerRequest& request) {
    std::vector<DevHero*> sold;
    int claimed = 0;
    // There is no target to protect, hence the -1, but locked heroes and party members are refused
    // just as for a growth.
    if (!ReadMaterials(player, request, -1, kMaxSold, sold) || !ReadInt(request, "GoldValue", claimed) || claimed < 0)
        return Reply::Answer("0");
    int bound = 0;
    for (const DevHero* hero : sold) bound += SellValue(*hero);
    // The client's figure counts only up to the server's bound: with a bound of 63, a claim of 100
    // yields 63 and a claim of 40 yields 40. The bound had to be summed before the removal, while
    // the pointers were still valid.
    const int gained = std::min(claimed, bound);
    RemoveHeroes(player, UniqueIndexes(sold));
    player.growth.runePieces += gained;
    return Reply::Records("1", {{"0", Num(gained)}});
}

// ---- The inn ----

Reply HeroGrowthCommands::ExpandInn(DevPlayer& player, const ServerRequest&) {
    if (player.growth.addInnSlot >= kMaxAddInnSlot || player.jewels < kInnSlotPrice) return Reply::Answer("0");
    player.jewels -= kInnSlotPrice;
    // The last purchase may bring fewer slots for the same price: from 58 the inn grows to 60, not
    // 63.
    player.growth.addInnSlot = std::min(kMaxAddInnSlot, player.growth.addInnSlot + kInnSlotsPerPurchase);
    return Reply::Records("1", {{"0", Num(player.jewels), Num(player.growth.addInnSlot)}});
}

Reply HeroGrowthCommands::SetCharLock(DevPlayer& player, const ServerRequest& request) {
    int isLock = 0, uniqueIndex = 0;
    // Values other than 0 and 1 must not be stored, since ReadMaterials treats only 1 as locked.
    if (!ReadInt(request, "isLock", isLock) || !ReadInt(request, "UniqueIndex", uniqueIndex) || (isLock != 0 && isLock != 1))
        return Reply::Answer("0");
    DevHero* hero = FindHero(player, uniqueIndex);
    if (hero == nullptr) return Reply::Answer("0");
    hero->locked = isLock;
    return Reply::Records("1", {{"0", Num(uniqueIndex), Num(isLock)}});
}

Reply HeroGrowthCommands::ChangeSelectedChar(DevPlayer& player, const ServerRequest& request) {
    const std::vector<std::string> partyPieces = text::Split(request.Value("ChangeSelectedCharString"), ',');
    const std::vector<std::string> deckPieces = text::Split(request.Value("Deck"), ',');
    int deckIndex = 0;
    // Both lists must have their full length, with -1 in empty places, because they replace the
    // stored ones whole.
    if (partyPieces.size() != 4 || deckPieces.size() != DevHeroGrowth::kDeckEntries ||
        !ReadInt(request, "CurSelectedDeckIndex", deckIndex) || deckIndex < 0 || deckIndex > 2)
        return Reply::Answer("0");
    // An index the player doesn't own becomes an empty place, while a piece that is no number
    // refuses the whole save. Without a hero 99, "7,99,-1,3" is read as 7, -1, -1, 3.
    auto read = [&player](const std::vector<std::string>& pieces, std::vector<int>& out) {
        for (const std::string& piece : pieces) {
            int uniqueIndex = 0;
            if (!text::TryParse(piece, uniqueIndex)) return false;
            out.push_back(uniqueIndex == -1 || FindHero(player, uniqueIndex) ? uniqueIndex : -1);
        }
        return true;
    };
    std::vector<int> party, decks;
    if (!read(partyPieces, party) || !read(deckPieces, decks)) return Reply::Answer("0");
    // A hero may stand in the party once, while -1 may repeat. Decks aren't tested, so the same
    // hero can appear in several of them.
    for (std::size_t i = 0; i < party.size(); ++i)
        for (std::size_t j = i + 1; j < party.size(); ++j)
            if (party[i] != -1 && party[i] == party[j]) return Reply::Answer("0");
    // Nothing is stored before every check has passed, so party, decks and deck number change
    // together. From here on InParty keeps these heroes from being used as materials or sold.
    player.party = party;
    player.growth.decks = decks;
    player.growth.deckIndex = deckIndex;
    return Reply::Answer("1");
}

}  // namespace devserver
