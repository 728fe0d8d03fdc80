/*
 * Creates a player's first heroes and turns owned heroes into the positional text records the
 * client reads. HeroRecord works from a hero alone, so it writes a placeholder for the runes,
 * which are stored with the player's items. GetCharInven then replaces that field for each hero.
 */
#include "server/game/HeroCommands.h"

#include "server/game/DefaultGame.h"
#include "server/game/HeroGrowthCommands.h"
#include "server/game/ItemCommands.h"
#include "text/Split.h"
#include "text/ToText.h"

namespace devserver {

namespace {

// No options, runes or stat points: the lists the client reads by fixed index.
constexpr const char* kNoOptionKinds = "-1,-1,-1,-1";
constexpr const char* kNoRunes = "-1,-1,-1,-1,-1";

std::string JoinFour(const std::array<int, 4>& values) {
    std::vector<std::string> pieces;
    for (int v : values) pieces.push_back(text::ToString(v));
    return text::Join(pieces, ",");
}

}  // namespace

void HeroCommands::GiveTutorialHeroes(DevPlayer& player) {
    // Makes repeated calls harmless: a player who owns any hero keeps heroes and party as they
    // are.
    if (!player.heroes.empty()) return;
    std::size_t slot = 0;
    for (int heroIndex : kTutorialHeroes) {
        DevHero hero;
        hero.uniqueIndex = player.nextHeroUniqueIndex++;
        hero.heroIndex = heroIndex;
        hero.grade = kTutorialHeroGrade;
        hero.exp = kTutorialHeroExp;
        player.heroes.push_back(hero);
        // The party stores unique indexes, not hero indexes: for a fresh player, heroes 7, 23, 20
        // and 8 become party 1, 2, 3, 4.
        if (slot < player.party.size()) player.party[slot++] = hero.uniqueIndex;
    }
    // An empty nickname marks a new player, who gets the tutorial heroes alone.
    if (!player.nickname.empty()) HeroGrowthCommands::GiveReturningBench(player);
}

std::vector<std::string> HeroCommands::HeroRecord(const DevHero& hero) {
    return {"0",
            text::ToString(hero.heroIndex),
            text::ToString(hero.uniqueIndex),
            text::ToString(hero.exp),
            text::ToString(hero.grade),
            kNoOptionKinds,
            JoinFour(hero.optionValues),
            text::ToString(hero.locked),
            kNoRunes,
            JoinFour(hero.statPoints),
            text::ToString(hero.skillSlot)};
}

struct HeroCommands::Handlers {
    // "getcharinven": one record of 11 fields per owned hero.
    static Reply GetCharInven(DevPlayer& player, const ServerRequest&) {
        std::vector<std::vector<std::string>> records;
        for (const DevHero& hero : player.heroes) {
            records.push_back(HeroRecord(hero));
            // Index 8 is where HeroRecord puts kNoRunes; reordering the fields there means
            // changing this index too.
            records.back()[8] = ItemCommands::HeroRuneSlots(player, hero.uniqueIndex);
        }
        return Reply::Records("1", records);
    }
};

void HeroCommands::Register(DefaultGame& game) { game.Register("getcharinven", &Handlers::GetCharInven); }

}  // namespace devserver
