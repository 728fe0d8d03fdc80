/*
 * Hands out heroes in two ways. The timed way goes from StartSummon, which takes a stone and
 * occupies the player's single summon slot, to Summon, which frees the slot and grants the hero;
 * SkipSummon may come between them to pay gold for the time left. InstantSummon does it in one
 * request and leaves the slot alone. Both ways end in GrantHero, and a summonStone of -1 means
 * that the slot is free.
 */
#include "server/game/SummonCommands.h"

#include <algorithm>

#include "server/game/AccountCommands.h"
#include "server/game/DefaultGame.h"
#include "server/game/HeroGrowthCommands.h"
#include "text/Split.h"
#include "text/ToText.h"

namespace devserver {

namespace {

// Hero rows of the sample table with their default grade, in the order the
// development server hands them out.
struct SummonRow {
    int heroIndex;
    int defaultGrade;
};
constexpr SummonRow kRows[] = {{0, 1},  {1, 1},  {2, 1},  {3, 1},  {4, 2},  {5, 2},  {6, 2},  {9, 2},  {11, 2},
                               {7, 3},  {8, 3},  {10, 3}, {12, 3}, {13, 3}, {14, 3}, {15, 3}, {20, 3}, {23, 3},
                               {16, 4}, {17, 4}, {18, 4}, {19, 4}, {24, 4}, {25, 4}, {21, 5}, {22, 5}, {26, 5},
                               {27, 5}};
constexpr const char* kNoOptionStones = "0,0,0,0,0,0,0";

std::string Num(std::int64_t value) { return text::ToString(value); }

// The size is cast to int so that the comparison with the capacity and the bought slots stays
// signed.
bool HasRoom(const DevPlayer& player) {
    return static_cast<int>(player.heroes.size()) < SummonCommands::kHeroCapacity + player.growth.addInnSlot;
}

}  // namespace

std::string SummonCommands::StoneCountText(const DevPlayer& player) {
    std::vector<std::string> pieces;
    for (int count : player.items.summonStones) pieces.push_back(Num(count));
    return text::Join(pieces, ",");
}

// A setting of 0 or more replaces the duration of each stone; a negative one leaves the stone's
// own. The stone indexes the table directly, so callers must have checked it.
int SummonCommands::SummonSeconds(const DevPlayer& player, int stone) {
    if (player.growth.summonSeconds >= 0) return player.growth.summonSeconds;
    return kStoneSeconds[stone];
}

// Picks by rotation, not by chance, so the same player state gives the same hero. The reference
// returned points into player.heroes and holds until that list next changes.
DevHero& SummonCommands::GrantHero(DevPlayer& player, int stone) {
    const int reach = stone + 3;
    std::vector<SummonRow> rows;
    // A better stone opens higher grades: stone 0 reaches grade 3 and has 18 rows to pick from,
    // stone 1 has 24, and from stone 2 on all 28 are open.
    for (const SummonRow& row : kRows)
        if (row.defaultGrade <= reach) rows.push_back(row);
    // The next unique index chooses the row and is raised afterwards. Index 20 with stone 0 gives
    // 20 % 18 = 2, the row of hero 2 with grade 1; with stone 2 it stays 20, the row of hero 18
    // with grade 4.
    const SummonRow& row = rows[static_cast<std::size_t>(player.nextHeroUniqueIndex) % rows.size()];
    DevHero hero;
    hero.uniqueIndex = player.nextHeroUniqueIndex++;
    hero.heroIndex = row.heroIndex;
    hero.grade = row.defaultGrade;
    player.heroes.push_back(hero);
    return player.heroes.back();
}

struct SummonCommands::Handlers {
    static Reply StartSummon(DevPlayer& player, const ServerRequest& request) {
        int stone = 0;
        if (!HeroGrowthCommands::ReadInt(request, "SummonGrade", stone) || stone < 0 || stone >= DevHeroGrowth::kSummonStoneKinds)
            return Reply::Answer("0");
        // The player's list may be shorter than the number of stone kinds, so its length is
        // checked before it is indexed.
        if (static_cast<std::size_t>(stone) >= player.items.summonStones.size()) return Reply::Answer("0");
        int& owned = player.items.summonStones[static_cast<std::size_t>(stone)];
        if (player.growth.summonStone != -1 || owned <= 0 || !HasRoom(player)) return Reply::Answer("0");
        --owned;
        // Takes the slot until Summon frees it. If a stone of 600 s is shortened to 60 s, the
        // start below is set 540 s into the past, so a client counting 600 s sees 60 left.
        player.growth.summonStone = stone;
        // The client counts the stone's own duration: a shortened summon starts that much earlier.
        player.growth.summonStart = AccountCommands::ServerTime() - (kStoneSeconds[stone] - SummonSeconds(player, stone));
        return Reply::Records("1", {{"0", Num(static_cast<std::int64_t>(player.growth.summonStart)), Num(stone),
                                     StoneCountText(player)}});
    }

    static Reply SkipSummon(DevPlayer& player, const ServerRequest&) {
        const int stone = player.growth.summonStone;
        if (stone == -1) return Reply::Answer("0");
        const double elapsed = AccountCommands::ServerTime() - player.growth.summonStart;
        const int left = std::max(0, kStoneSeconds[stone] - static_cast<int>(elapsed));
        // Half a gold per second left, plus one: 600 s cost 301, and a summon already run out
        // still costs 1.
        const int price = left / 2 + 1;
        if (player.gold < price) return Reply::Answer("0");
        player.gold -= price;
        // Moves the start back by the stone's full duration, so the time test in Summon passes at
        // once. The hero is not granted here; the client still has to send "summon".
        player.growth.summonStart = AccountCommands::ServerTime() - kStoneSeconds[stone];
        return Reply::Records("1", {{"0", "0", Num(player.gold)}});
    }

    static Reply Summon(DevPlayer& player, const ServerRequest&) {
        const int stone = player.growth.summonStone;
        if (stone == -1) return Reply::Answer("0");
        const double elapsed = AccountCommands::ServerTime() - player.growth.summonStart;
        // With the development setting the client's clock decides when a shortened summon has run out.
        if (player.growth.summonSeconds < 0 && elapsed < kStoneSeconds[stone]) return Reply::Answer("0");
        // The stone was copied above, so the slot can be cleared before the hero is granted; a
        // repeated request then finds -1 and is refused.
        player.growth.summonStone = -1;
        player.growth.summonStart = 0;
        const DevHero& hero = GrantHero(player, stone);
        return Reply::Records("1", {{"0", Num(hero.heroIndex), Num(hero.uniqueIndex), Num(hero.grade), "0,0,0,0", "0"}});
    }

    static Reply InstantSummon(DevPlayer& player, const ServerRequest& request) {
        int stone = 0;
        if (!HeroGrowthCommands::ReadInt(request, "SummonGrade", stone) || !HasRoom(player)) return Reply::Answer("0");
        // The account owns no option stones: a summon that asks for any is refused.
        for (const std::string& piece : text::Split(request.Value("UseSummonOptionStone"), ','))
            if (piece != "0") return Reply::Answer("0");
        // The special grade is paid in jewels and takes neither a stone nor gold. It is tested
        // first because the other branch accepts stone kinds only.
        if (stone == kSpecialGrade) {
            if (player.jewels < kSpecialJewels) return Reply::Answer("0");
            player.jewels -= kSpecialJewels;
        } else {
            if (stone < 0 || stone >= DevHeroGrowth::kSummonStoneKinds) return Reply::Answer("0");
            if (static_cast<std::size_t>(stone) >= player.items.summonStones.size()) return Reply::Answer("0");
            int& owned = player.items.summonStones[static_cast<std::size_t>(stone)];
            // The price of skipping the stone's full duration, as in SkipSummon with no time
            // elapsed; the development setting does not lower it.
            const int price = kStoneSeconds[stone] / 2 + 1;
            if (owned <= 0 || player.gold < price) return Reply::Answer("0");
            --owned;
            player.gold -= price;
        }
        // GrantHero derives the grades from the stone, so a special grade above the last stone
        // kind counts as that kind.
        const DevHero& hero = GrantHero(player, std::min(stone, DevHeroGrowth::kSummonStoneKinds - 1));
        return Reply::Records("1", {{"0", Num(hero.heroIndex), Num(hero.uniqueIndex), Num(hero.grade), Num(player.gold),
                                     StoneCountText(player), Num(player.jewels), "0,0,0,0", kNoOptionStones, "0"}});
    }
};

void SummonCommands::Register(DefaultGame& game) {
    game.Register("startsummon", &Handlers::StartSummon);
    game.Register("skipsummon", &Handlers::SkipSummon);
    game.Register("summon", &Handlers::Summon);
    game.Register("instantsummon", &Handlers::InstantSummon);
}

}  // namespace devserver
