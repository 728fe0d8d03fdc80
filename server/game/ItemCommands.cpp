/*
 * Serves the item economy commands by changing the counts held in DevPlayer::items together with
 * the player's gold and jewels. Register loads one ItemCatalogue, and the handlers look up their
 * prices, recipes and rune rows in it. A request's numbers go through IntOf, are matched to a
 * catalogue row, and that row's position then indexes the player's count vectors, so the vectors
 * must keep the catalogue's row order. Rune slots are kept as numbers per hero and brought up to
 * date from option grade and paid unlocks each time they are read. FillLogin and HeroRuneSlots
 * give the same state as text for other answers.
 */
#include "server/game/ItemCommands.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "server/game/DefaultGame.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "text/ToText.h"

namespace devserver {

namespace {

constexpr int kRunePieces = DevItems::kRunePieces;
// Material indexes that act as potions. The position in this array is also the position in
// buffEnds and is sent to the client, so the order must not change: material 119 is buff 3.
constexpr int kBuffMaterials[10] = {105, 106, 107, 119, 120, 121, 122, 123, 124, 125};
constexpr long long kBuffSeconds = 3600;
constexpr std::int64_t kRebirthGold = 10000000;
constexpr int kPrinceUpgradePieces = 100;
constexpr int kPrinceLevelCap = 100;
constexpr int kPremiumRubies = 300;
constexpr int kPiecesPerRune = 5;
// The slot arrays hold either a rune index or one of these two marks. Both marks are sent to the
// client as they are, inside the joined slot string.
constexpr int kEmptySlot = -1;
constexpr int kLockedSlot = -2;
constexpr int kAdReward = 10;
constexpr int kMakingLimit = 99999;
// A recipe of this result type makes the material row of its result index.
constexpr int kMaterialRecipe = 6;
// The client reads server time as seconds since 1970-01-01 09:00 (Korean time).
constexpr long long kKoreanOffsetSeconds = 9 * 3600;

// Buff end times are stored with this offset already added, so they may only be compared with this
// clock and not with plain Unix time.
long long Now() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count() + kKoreanOffsetSeconds;
}

std::string S(long long value) { return text::ToString(static_cast<std::int64_t>(value)); }

std::string Join(const std::vector<int>& values) {
    std::vector<std::string> pieces;
    for (int value : values) pieces.push_back(S(value));
    return text::Join(pieces, ",");
}

template <std::size_t N>
std::string Join(const std::array<int, N>& values) {
    return Join(std::vector<int>(values.begin(), values.end()));
}

// Buff end times are 64-bit, so they are joined directly instead of passing through the
// vector<int> overload, which would narrow them.
std::string Join(const std::array<long long, 10>& values) {
    std::vector<std::string> pieces;
    for (long long value : values) pieces.push_back(S(value));
    return text::Join(pieces, ",");
}

// A request number, or nullopt when the key is missing or not a number.
std::optional<int> IntOf(const ServerRequest& request, std::string_view key) {
    int value = 0;
    if (!text::TryParse(request.Value(key), value)) return std::nullopt;
    return value;
}

// Callers use the result as a table index and as a factor. ExtractRune raises it to the fourth
// power, so a raw 10 would give 10,000 pieces where grade 3 gives 81.
int RuneGrade(const ItemCatalogue::Rune& rune) {
    // The rune table writes grade 2 as 4 and grade 3 as 10.
    if (rune.grade == 4) return 2;
    if (rune.grade == 10) return 3;
    return rune.grade;
}

// Grades count from 1: grade 1 gives 40 and grade 11 gives 2. A grade outside the list gives 0,
// which callers that divide by the result must refuse first.
int DropPercent(int grade) {
    const std::vector<std::string> pieces = text::Split(ItemCommands::kDropPercents, ',');
    int value = 0;
    if (grade < 1 || grade > static_cast<int>(pieces.size()) || !text::TryParse(pieces[static_cast<std::size_t>(grade - 1)], value)) return 0;
    return value;
}

// Gives a writable count even when the row is missing. In that case the caller gets a shared dummy
// that is set back to 0 on each call, so it reads as "owns none" and whatever is written to it is
// lost. The reference points into the vector, so the vector must not be resized while it is held.
int& Count(std::vector<int>& counts, std::optional<std::size_t> at) {
    static int none = 0;
    none = 0;
    return at && *at < counts.size() ? counts[*at] : none;
}

bool OwnsHero(const DevPlayer& player, int uniqueIndex) {
    return std::any_of(player.heroes.begin(), player.heroes.end(),
                       [uniqueIndex](const DevHero& hero) { return hero.uniqueIndex == uniqueIndex; });
}

const DevHero* FindHero(const DevPlayer& player, int uniqueIndex) {
    for (const DevHero& hero : player.heroes)
        if (hero.uniqueIndex == uniqueIndex) return &hero;
    return nullptr;
}

// Steps of 50: 1 to 49 is grade 1, 50 is grade 2, 299 is grade 6, and 300 or more stays at 7. Zero
// and negative values are grade 0.
int SlotGrade(int value) {
    if (value <= 0) return 0;
    if (value < 50) return 1;
    if (value >= 300) return 7;
    return value / 50 + 1;
}

// The slots the option grade opens: grade - 2, at most 5.
int GradeSlots(const ItemCatalogue& c, const DevPlayer& player, int uniqueIndex) {
    const DevHero* hero = FindHero(player, uniqueIndex);
    // Grade 4 opens two slots and grade 7 all five. Grades up to 2, and a hero the player does not
    // have, open none.
    return hero ? std::clamp(ItemCommands::OptionGrade(c, player, *hero) - 2, 0, 5) : 0;
}

// A slot is open by grade or by payment. Grade opens slots from the left without gaps, while a
// paid slot can be any one and stays open if the grade falls. The slot must be 0 to 4, because it
// indexes the paid flags directly.
bool SlotOpen(const ItemCatalogue& c, const DevPlayer& player, int uniqueIndex, int slot) {
    if (slot < GradeSlots(c, player, uniqueIndex)) return true;
    const auto paid = player.items.paidRuneSlots.find(uniqueIndex);
    return paid != player.items.paidRuneSlots.end() && paid->second[static_cast<std::size_t>(slot)];
}

// A hero's slots with every closed empty slot marked locked and every open
// one that was locked marked empty (the grade may have risen since).
std::array<int, 5> ShownSlots(const ItemCatalogue& c, const DevPlayer& player, int uniqueIndex) {
    const auto found = player.items.heroRunes.find(uniqueIndex);
    std::array<int, 5> slots = found == player.items.heroRunes.end() ? std::array<int, 5>{-1, -1, -1, -1, -1} : found->second;
    for (int i = 0; i < 5; ++i) {
        int& value = slots[static_cast<std::size_t>(i)];
        const bool open = SlotOpen(c, player, uniqueIndex, i);
        if (open && value == kLockedSlot) value = kEmptySlot;
        if (!open && value == kEmptySlot) value = kLockedSlot;
    }
    return slots;
}

// Stores the refreshed slots and returns the stored array, so a handler tests and changes the same
// state the client is shown. The entry is written even if the handler then refuses the request.
// The refresh has to run before operator[], which would otherwise create a zero-filled entry that
// no longer counts as missing.
std::array<int, 5>& HeroSlots(const ItemCatalogue& c, DevPlayer& player, int uniqueIndex) {
    std::array<int, 5> shown = ShownSlots(c, player, uniqueIndex);
    return player.items.heroRunes[uniqueIndex] = shown;
}

// The highest price, 1,000,000,000, still fits in a 32-bit int; a higher one would need a wider
// type here and in the caller.
int UnlockPrice(int slot) {
    constexpr int kPrices[5] = {100000000, 200000000, 300000000, 500000000, 1000000000};
    return slot >= 0 && slot < 5 ? kPrices[slot] : 0;
}

// Returns the row position of the first match, not the material's index, so the result can go
// straight to Count.
std::optional<std::size_t> MaterialOfType(const ItemCatalogue& c, int type) {
    for (std::size_t i = 0; i < c.materials.size(); ++i)
        if (c.materials[i].type == type) return i;
    return std::nullopt;
}

}  // namespace

void ItemCommands::FillLogin(const DevPlayer& player, std::vector<std::string>& f) {
    const DevItems& items = player.items;
    // The highest position written below is 107. A shorter list is left wholly unchanged rather
    // than partly filled.
    if (f.size() < 108) return;
    f[18] = kDropPercents;
    f[19] = S(items.medals);
    f[20] = S(items.mpPotions);
    f[21] = Join(items.materials);
    f[22] = Join(items.runes);
    f[26] = Join(items.owned);
    f[29] = Join(items.summonStones);
    f[40] = S(items.wornDress);
    f[43] = S(kRefinePrice);
    f[44] = S(kSellBasePrice);
    f[52] = S(kInventoryLevel);
    f[89] = Join(items.buffEnds);
    f[106] = S(items.princeATK);
    f[107] = S(items.princeHP);
}

// Reads the sample catalogue itself, since it has no access to the one Register gives the
// handlers. The player is const here, so refreshed marks are shown but not saved.
std::string ItemCommands::HeroRuneSlots(const DevPlayer& player, int uniqueIndex) {
    return Join(ShownSlots(ItemCatalogue::Sample(), player, uniqueIndex));
}

// For each of the four equipment slots, the hero's option value, the rebirths of the top owned
// step for the army type and the stat points are added, and the sum is graded by SlotGrade. An
// option value of 40 with owned level 11 and 5 points gives 40 + 10 + 5 = 55, which is grade 2.
int ItemCommands::OptionGrade(const ItemCatalogue& c, const DevPlayer& player, const DevHero& hero) {
    const int armyType = c.ArmyTypeOf(hero.heroIndex);
    int sum = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const auto top = c.TopStep(player.items.owned, armyType, slot);
        const int level = top && *top < player.items.owned.size() ? player.items.owned[*top] : 0;
        // The first owned level is the making of the item itself, so only the levels above it
        // count as rebirths. Without max, an item that is not owned would count as -1.
        const int rebirths = std::max(0, level - 1);
        const auto s = static_cast<std::size_t>(slot);
        sum += SlotGrade(hero.optionValues[s] + rebirths + hero.statPoints[s]);
    }
    // Adding 0.5 before the cut rounds to the nearest grade: a sum of 10 gives 3, a sum of 9 gives
    // 2.
    return static_cast<int>(static_cast<float>(sum) * 0.25f + 0.5f);
}

// The handlers share one signature, so Register can pass them as plain function pointers. They
// keep no state of their own; what they change is in the player.
struct ItemCommands::Handlers {
    static Reply Refining(const ItemCatalogue& c, DevPlayer& p, const ServerRequest& r) {
        const auto used = IntOf(r, "UseKryptoniteCnt");
        const auto material = IntOf(r, "MITIndex");
        const auto at = material ? c.MaterialAt(*material) : std::nullopt;
        if (!used || !at || c.materials[*at].type != 2 || *used < 1) return Reply::Answer("0");
        int& owned = Count(p.items.materials, at);
        // The price rises with the material's grade: 5 pieces of grade 3 cost 5 * 1000 * 3 =
        // 15,000 gold. Starting from int64_t keeps the whole product in 64 bits.
        const std::int64_t price = std::int64_t{*used} * kRefinePrice * c.materials[*at].grade;
        if (owned < *used || p.gold < price) return Reply::Answer("0");
        owned -= *used;
        p.gold -= price;
        // Each kryptonite gives one of the first materials in turn and one ruby.
        std::vector<int> gains(p.items.materials.size(), 0);
        // The gains go to row positions 1 to 10 in a circle, and position 0 is skipped. With 12
        // used, positions 1 and 2 get two each and 3 to 10 get one each. The material vector must
        // therefore have at least eleven rows.
        for (int k = 0; k < *used; ++k) ++gains[1 + static_cast<std::size_t>(k % 10)];
        for (std::size_t i = 0; i < gains.size(); ++i) p.items.materials[i] += gains[i];
        p.jewels += *used;
        return Reply::Records("1", {{"0", S(*used), Join(gains), S(*used), S(p.jewels), S(p.gold)}});
    }

    static Reply SellMaterial(const ItemCatalogue& c, DevPlayer& p, const ServerRequest& r) {
        const auto material = IntOf(r, "MITIndex");
        const auto count = IntOf(r, "sellcnt");
        const auto at = material ? c.MaterialAt(*material) : std::nullopt;
        if (!at || !count || *count < 1) return Reply::Answer("0");
        int& owned = Count(p.items.materials, at);
        const int percent = DropPercent(c.materials[*at].grade);
        // A percentage of 0 means the grade has no price. It has to be refused here because the
        // next step divides by it.
        if (owned < *count || percent <= 0) return Reply::Answer("0");
        owned -= *count;
        // The rarer the grade, the higher the price: grade 1 sells for 100 / 40 * 10 = 25 gold.
        // The fraction is cut per piece and not on the total, so three pieces of grade 2 bring 3 *
        // 33 = 99.
        const std::int64_t unit = static_cast<std::int64_t>(100.0f / static_cast<float>(percent) * kSellBasePrice);
        p.gold += unit * *count;
        return Reply::Records("1", {{"0", S(owned), "0", S(p.gold), "0"}});
    }

    static Reply SellSummonStone(const ItemCatalogue&, DevPlayer& p, const ServerRequest& r) {
        const auto stone = IntOf(r, "SummonStoneIndex");
        const auto count = IntOf(r, "sellcnt");
        std::vector<int>& stones = p.items.summonStones;
        if (!stone || !count || *stone < 0 || *stone >= static_cast<int>(stones.size()) || *count < 1 ||
            stones[static_cast<std::size_t>(*stone)] < *count)
            return Reply::Answer("0");
        stones[static_cast<std::size_t>(*stone)] -= *count;
        // Stones 1 to 4 sell for ten times their index, and stone 0 and those above 4 for 5 gold.
        // Seven of stone 3 bring 210.
        const int each = *stone >= 1 && *stone <= 4 ? *stone * 10 : 5;
        p.gold += std::int64_t{each} * *count;
        return Reply::Records("1", {{"0", S(p.gold), Join(stones), S(*stone), S(*count), S(std::int64_t{each} * *count)}});
    }

    static Reply UsePotion(const ItemCatalogue& c, DevPlayer& p, const ServerRequest& r) {
        const auto material = IntOf(r, "MITIndex");
        if (!material) return Reply::Answer("0");
        const auto position = std::find(std::begin(kBuffMaterials), std::end(kBuffMaterials), *material);
        int& owned = Count(p.items.materials, c.MaterialAt(*material));
        if (position == std::end(kBuffMaterials) || owned < 1) return Reply::Answer("0");
        --owned;
        const auto k = static_cast<std::size_t>(position - std::begin(kBuffMaterials));
        // A running buff is extended and an expired one starts from now, so no time is lost by
        // drinking early. With 600 seconds left, the new end is 4200 seconds away.
        p.items.buffEnds[k] = std::max(p.items.buffEnds[k], Now()) + kBuffSeconds;
        return Reply::Records("1", {{"0", S(owned), S(static_cast<long long>(k)), S(p.items.buffEnds[k])}});
    }

    static Reply GetPotionState(const ItemCatalogue&, DevPlayer& p, const ServerRequest&) {
        return Reply::Records("1", {{"0", Join(p.items.buffEnds), "0", "0", "0"}});
    }

    // A making of "MakingCnt" (at least 1; equipment and dresses one at a
    // time) costs the recipe's gold and materials that many times; medals,
    // MP potions, summon stones and the material of a material recipe (type
    // 6: the rune pieces) are added to their counts, and the recipe's owned
    // level rises by one.
    static Reply MakingItem(const ItemCatalogue& c, DevPlayer& p, const ServerRequest& r) {
        const auto index = IntOf(r, "MIXIndex");
        const auto at = index ? c.RecipeAt(*index) : std::nullopt;
        // A missing "MakingCnt" means one, but a value that is present and not a number gives
        // nullopt and is refused.
        const auto count = r.Has("MakingCnt") ? IntOf(r, "MakingCnt") : std::optional<int>(1);
        if (!at || !count || *count < 1 || *count > kMakingLimit) return Reply::Answer("0");
        const ItemCatalogue::Recipe& recipe = c.recipes[*at];
        const int type = recipe.resultType;
        if (type < 1 || type > kMaterialRecipe || ((type == 4 || type == 5) && *count != 1)) return Reply::Answer("0");
        // The result row is checked before anything is paid, since the summon stone count is later
        // indexed without a further check.
        if (type == 2 && (recipe.resultIndex < 0 || recipe.resultIndex >= static_cast<int>(p.items.summonStones.size())))
            return Reply::Answer("0");
        // Looked up for every type but used only for material recipes. For other types resultIndex
        // means something else, and an empty result here is no error.
        const std::optional<std::size_t> product = c.MaterialAt(recipe.resultIndex);
        if (type == kMaterialRecipe && (!product || *product >= p.items.materials.size())) return Reply::Answer("0");
        if (p.gold < recipe.gold * *count) return Reply::Answer("0");
        // All needs are checked in a pass of their own before the next loop takes any, so a
        // shortage in the last material does not leave the earlier ones spent. A need of 2 with a
        // count of 3 asks for 6. A material without a row counts as 0 owned.
        for (std::size_t j = 0; j < recipe.needs.size() && j < recipe.counts.size(); ++j)
            if (Count(p.items.materials, c.MaterialAt(recipe.needs[j])) < recipe.counts[j] * *count) return Reply::Answer("0");
        for (std::size_t j = 0; j < recipe.needs.size() && j < recipe.counts.size(); ++j)
            Count(p.items.materials, c.MaterialAt(recipe.needs[j])) -= recipe.counts[j] * *count;
        p.gold -= recipe.gold * *count;
        if (type == 1) p.items.medals += *count;
        if (type == 2) p.items.summonStones[static_cast<std::size_t>(recipe.resultIndex)] += *count;
        if (type == 3) p.items.mpPotions += *count;
        if (type == kMaterialRecipe) Count(p.items.materials, product) += *count;
        if (*at < p.items.owned.size()) p.items.owned[*at] += 1;
        return Reply::Records("1", {{"0", S(p.gold), Join(p.items.owned)}});
    }

    // The rebirth row (offset 2) of an armor position raises its owned level by
    // one, at most to 51 (50 rebirths), for 10,000,000 gold and the material
    // its level selects, in the count the client shows.
    static Reply EquipRebirth(const ItemCatalogue& c, DevPlayer& p, const ServerRequest& r) {
        const auto index = IntOf(r, "ResetMIXIndex");
        const auto at = index ? c.RecipeAt(*index) : std::nullopt;
        // Only the rebirth row of the recipe's own armor position is accepted. A position without
        // such a row gives nullopt, which differs from the found row and is refused too.
        if (!at || *at >= p.items.owned.size() || c.RebirthRowOf(c.recipes[*at].armorPos) != at) return Reply::Answer("0");
        const int level = p.items.owned[*at];
        // Level 0 means the item was not made yet and cannot be reborn. Level 50 is the last one
        // accepted and becomes 51.
        if (level < 1 || level > kRebirthLimit || p.gold < kRebirthGold) return Reply::Answer("0");
        // The material runs through 1 to 10 with the level, and its grade is half of that rounded
        // up. Each full ten levels adds another round to the amount. At level 23 this gives
        // material 3, grade 2 and round 3, so 10 * 3 * 30 = 900 pieces; at level 1 it is 400 of
        // material 1.
        const int material = (level - 1) % 10 + 1;
        const int grade = static_cast<int>(static_cast<float>(material) * 0.5f + 0.999f);
        const float rounds = std::floor(static_cast<float>(level - 1) / 10.0f) + 1.0f;
        const int needed = static_cast<int>(10.0f * rounds * static_cast<float>(DropPercent(grade)));
        int& owned = Count(p.items.materials, c.MaterialAt(material));
        if (!c.MaterialAt(material) || owned < needed) return Reply::Answer("0");
        owned -= needed;
        p.gold -= kRebirthGold;
        p.items.owned[*at] += 1;
        return Reply::Records("1", {{"0", Join(p.items.owned), Join(p.items.materials), S(p.gold)}});
    }

    static Reply ChangePrincessCostum(const ItemCatalogue& c, DevPlayer& p, const ServerRequest& r) {
        const auto index = IntOf(r, "PrincessCostumIndex");
        const auto at = index ? c.RecipeAt(*index) : std::nullopt;
        if (!at || c.recipes[*at].resultType != 5) return Reply::Answer("0");
        // The first dress is always the princess's; later ones once made.
        if (c.recipes[*at].step != 0 && (*at >= p.items.owned.size() || p.items.owned[*at] < 1)) return Reply::Answer("0");
        // Keeps the recipe index from the request, not the row position that the owned counts use.
        p.items.wornDress = *index;
        return Reply::Records("1", {{"0", S(*index)}});
    }

    static Reply UpgradePrince(const ItemCatalogue& c, DevPlayer& p, const ServerRequest& r) {
        const auto type = IntOf(r, "UpgradeType");
        if (!type || (*type != 0 && *type != 1)) return Reply::Answer("0");
        int& pieces = Count(p.items.materials, c.MaterialAt(kRunePieces));
        // Type 0 raises attack and type 1 raises HP. Each has its own cap of 100, but both are
        // paid from the same rune pieces.
        int& level = *type == 0 ? p.items.princeATK : p.items.princeHP;
        if (pieces < kPrinceUpgradePieces || level >= kPrinceLevelCap) return Reply::Answer("0");
        pieces -= kPrinceUpgradePieces;
        ++level;
        return Reply::Records("1", {{"0", S(pieces), S(p.items.princeATK), S(p.items.princeHP)}});
    }

    static Reply MakeRune(const ItemCatalogue& c, DevPlayer& p, const ServerRequest&) {
        int& pieces = Count(p.items.materials, c.MaterialAt(kRunePieces));
        if (pieces < kPiecesPerRune || c.runes.empty()) return Reply::Answer("0");
        pieces -= kPiecesPerRune;
        // The runes in use, in turn.
        int made = 0;
        // The turn follows the runes held now, including premium ones, and nothing is random. With
        // 7 held and 3 kinds in use, 7 % 3 = 1 picks the second kind. A rune set into a hero
        // leaves this sum.
        for (int count : p.items.runes) made += count;
        // Holds row positions, so the chosen one fits the player's rune counts; the client gets
        // the row's index instead.
        std::vector<std::size_t> inUse;
        for (std::size_t i = 0; i < c.runes.size(); ++i)
            if (c.runes[i].inUse) inUse.push_back(i);
        if (inUse.empty()) return Reply::Answer("0");
        const std::size_t at = inUse[static_cast<std::size_t>(made) % inUse.size()];
        Count(p.items.runes, at) += 1;
        return Reply::Records("1", {{"0", S(c.runes[at].index), S(p.gold)}});
    }

    static Reply MakePremiumRune(const ItemCatalogue& c, DevPlayer& p, const ServerRequest&) {
        if (p.jewels < kPremiumRubies) return Reply::Answer("0");
        std::optional<std::size_t> best;
        for (std::size_t i = 0; i < c.runes.size(); ++i)
            if (c.runes[i].inUse && (!best || RuneGrade(c.runes[i]) > RuneGrade(c.runes[*best]))) best = i;
        if (!best) return Reply::Answer("0");
        p.jewels -= kPremiumRubies;
        Count(p.items.runes, best) += 1;
        return Reply::Records("1", {{"0", S(c.runes[*best].index), S(p.jewels)}});
    }

    static Reply SettingRune(const ItemCatalogue& c, DevPlayer& p, const ServerRequest& r) {
        const auto hero = IntOf(r, "TargetCharUniqueIndex");
        const auto rune = IntOf(r, "SelectedRuneIndex");
        const auto open = IntOf(r, "CurOpenRuneSlotCnt");
        if (!hero || !rune || !open || !OwnsHero(p, *hero)) return Reply::Answer("0");
        int& owned = Count(p.items.runes, c.RuneAt(*rune));
        if (owned < 1) return Reply::Answer("0");
        std::array<int, 5>& slots = HeroSlots(c, p, *hero);
        // The client's open count only limits the search. It is clamped to the array size, and
        // SlotOpen still decides for each slot, so a count of 5 does not open more than grade and
        // payment allow.
        const int usable = std::clamp(*open, 0, 5);
        for (int i = 0; i < usable; ++i) {
            // Takes the first open empty slot from the left. If there is none, the loop ends
            // without a change and the rune stays in the player's stock.
            if (slots[static_cast<std::size_t>(i)] != kEmptySlot || !SlotOpen(c, p, *hero, i)) continue;
            slots[static_cast<std::size_t>(i)] = *rune;
            --owned;
            return Reply::Records("1", {{"0", S(*hero), Join(slots)}});
        }
        return Reply::Answer("0");
    }

    static Reply RemoveRune(const ItemCatalogue& c, DevPlayer& p, const ServerRequest& r) {
        const auto hero = IntOf(r, "TargetCharUniqueIndex");
        const auto slot = IntOf(r, "RemoveSlotIndex");
        if (!hero || !slot || !OwnsHero(p, *hero) || *slot < 0 || *slot > 4) return Reply::Answer("0");
        std::array<int, 5>& slots = HeroSlots(c, p, *hero);
        const int rune = slots[static_cast<std::size_t>(*slot)];
        const auto at = c.RuneAt(rune);
        // Empty and locked slots are refused here too, which relies on the negative marks having
        // no rune row.
        if (!at) return Reply::Answer("0");
        constexpr int kPrices[4] = {0, 50, 500, 1500};
        const int grade = RuneGrade(c.runes[*at]);
        // Removing costs 50, 500 or 1500 jewels for grades 1 to 3, and nothing for other grades.
        // The range check also guards the table index.
        const int price = grade >= 1 && grade <= 3 ? kPrices[grade] : 0;
        if (p.jewels < price) return Reply::Answer("0");
        p.jewels -= price;
        // The slot is marked empty even if it is not open any more. The next refresh by ShownSlots
        // then turns it into a locked one.
        slots[static_cast<std::size_t>(*slot)] = kEmptySlot;
        Count(p.items.runes, at) += 1;
        return Reply::Records("1", {{"0", S(*hero), Join(slots), S(p.jewels), S(rune)}});
    }

    static Reply RuneSlotUnlock(const ItemCatalogue& c, DevPlayer& p, const ServerRequest& r) {
        const auto hero = IntOf(r, "TargetCharUniqueIndex");
        const auto slot = IntOf(r, "UnlockSlotIndex");
        if (!hero || !slot || !OwnsHero(p, *hero) || *slot < 0 || *slot > 4) return Reply::Answer("0");
        std::array<int, 5>& slots = HeroSlots(c, p, *hero);
        const int price = UnlockPrice(*slot);
        // The slots were just refreshed, so one already opened by grade shows as empty and cannot
        // be paid for. The order is free: slot 4 may be bought before slot 3.
        if (slots[static_cast<std::size_t>(*slot)] != kLockedSlot || p.gold < price) return Reply::Answer("0");
        p.gold -= price;
        // The paid flag is what lasts. With only the mark below changed, the next refresh would
        // find the slot closed and lock it again.
        p.items.paidRuneSlots[*hero][static_cast<std::size_t>(*slot)] = true;
        slots[static_cast<std::size_t>(*slot)] = kEmptySlot;
        return Reply::Records("1", {{"0", S(*hero), Join(slots), S(p.gold)}});
    }

    static Reply ExtractRune(const ItemCatalogue& c, DevPlayer& p, const ServerRequest& r) {
        const auto rune = IntOf(r, "RuneIndex");
        const auto count = IntOf(r, "extractcnt");
        const auto at = rune ? c.RuneAt(*rune) : std::nullopt;
        if (!at || !count || *count < 1) return Reply::Answer("0");
        int& owned = Count(p.items.runes, at);
        const int grade = RuneGrade(c.runes[*at]);
        // The cost grows with the square of the grade and the yield with its fourth power. Two
        // runes of grade 3 cost 2 * 9 * 10,000 = 180,000 gold and give 2 * 81 = 162 pieces.
        const std::int64_t price = std::int64_t{*count} * grade * grade * 10000;
        if (owned < *count || p.gold < price) return Reply::Answer("0");
        owned -= *count;
        p.gold -= price;
        const int gained = *count * grade * grade * grade * grade;
        int& pieces = Count(p.items.materials, c.MaterialAt(kRunePieces));
        pieces += gained;
        return Reply::Records("1", {{"0", S(*rune), S(owned), S(p.gold), S(gained), S(pieces)}});
    }

    // Serves five commands. The product sets the price and what is given, and the command must fit
    // both its currency and its kind, so a gold product sent with "buygold" answers "0".
    static Reply Buy(const ItemCatalogue& c, DevPlayer& p, const ServerRequest& r) {
        const ItemCatalogue::Goods* goods = c.FindGoods(r.Value("productId"));
        const std::string& command = r.command();
        if (goods == nullptr) return Reply::Answer("0");
        const bool jewels = goods->priceType == 2;
        if (jewels ? p.jewels < goods->price : p.gold < goods->price) return Reply::Answer("0");
        // Called in each branch only after that branch's own checks, so a product that cannot be
        // delivered is refused before payment.
        auto pay = [&] {
            if (jewels) p.jewels -= goods->price;
            else p.gold -= goods->price;
        };
        const int get = goods->getType;
        if (command == "buygold" && jewels && get == 1) {
            pay();
            p.gold += goods->getValue;
            return Reply::Records("1", {{"0", S(goods->getValue), S(p.gold), S(p.jewels)}});
        }
        if (command == "buyticket" && jewels && get == 3) {
            pay();
            p.raidTickets += goods->getValue;
            return Reply::Records("1", {{"0", S(goods->getValue), S(p.raidTickets), S(p.jewels)}});
        }
        if (command == "buysummonstone" && !jewels && get >= 4 && get <= 8) {
            // Kinds 4 to 8 stand for summon stones 0 to 4.
            const auto stone = static_cast<std::size_t>(get - 4);
            if (stone >= p.items.summonStones.size()) return Reply::Answer("0");
            pay();
            p.items.summonStones[stone] += goods->getValue;
            return Reply::Records("1", {{"0", S(static_cast<long long>(stone)), S(goods->getValue), Join(p.items.summonStones), S(p.gold)}});
        }
        if (command == "buymitbox" && jewels && get >= 9 && get <= 18) {
            // Kinds 9 to 18 stand for materials 88 to 97: kind 12 is box 3 and material 91. The
            // amount is a fixed ten, and the product's getValue is not used.
            const int kind = get - 9;
            int& owned = Count(p.items.materials, c.MaterialAt(kind + 88));
            pay();
            owned += 10;
            return Reply::Records("1", {{"0", S(kind), S(p.jewels)}});
        }
        if (command == "buypotion" && jewels && get >= 20 && get <= 29) {
            // For potions the product kind equals the material's type, not its index. The lookup
            // comes before payment because the type may have no row.
            const auto at = MaterialOfType(c, get);
            if (!at) return Reply::Answer("0");
            pay();
            Count(p.items.materials, at) += 1;
            return Reply::Records("1", {{"0", S(c.materials[*at].index), S(p.jewels)}});
        }
        return Reply::Answer("0");
    }

    static Reply AdsReward(const ItemCatalogue&, DevPlayer& p, const ServerRequest&) {
        p.jewels += kAdReward;
        return Reply::Answer("1");
    }
};

void ItemCommands::Register(DefaultGame& game) {
    // Loaded once and shared. Each registered lambda holds its own shared_ptr, so the tables live
    // as long as any of the handlers does.
    auto catalogue = std::make_shared<const ItemCatalogue>(ItemCatalogue::Load(GC_ASSET_DIR));
    auto add = [&game, catalogue](const char* command, Reply (*handler)(const ItemCatalogue&, DevPlayer&, const ServerRequest&)) {
        game.Register(command, [catalogue, handler](DevPlayer& player, const ServerRequest& request) {
            return handler(*catalogue, player, request);
        });
    };
    add("refining", &Handlers::Refining);
    add("sellmaterial", &Handlers::SellMaterial);
    add("sellsummonstone", &Handlers::SellSummonStone);
    add("usepotion", &Handlers::UsePotion);
    add("getpotionstate", &Handlers::GetPotionState);
    add("makingitem", &Handlers::MakingItem);
    add("equiprebirth", &Handlers::EquipRebirth);
    add("changeprincesscostum", &Handlers::ChangePrincessCostum);
    add("upgradeprince", &Handlers::UpgradePrince);
    add("makerune", &Handlers::MakeRune);
    add("makepremiumrune", &Handlers::MakePremiumRune);
    add("settingrune", &Handlers::SettingRune);
    add("removerune", &Handlers::RemoveRune);
    add("runeslotunlock", &Handlers::RuneSlotUnlock);
    add("extractrune", &Handlers::ExtractRune);
    // One handler for all five; it tells them apart by the command name in the request, so a new
    // purchase command needs a branch in Buy as well.
    for (const char* command : {"buygold", "buyticket", "buypotion", "buysummonstone", "buymitbox"}) add(command, &Handlers::Buy);
    add("getostreladsreward", &Handlers::AdsReward);
}

}  // namespace devserver
