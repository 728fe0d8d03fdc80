#include "server/game/HeroCommands.h"

#include "server/game/DefaultGame.h"
#include "server/game/ItemCommands.h"
#include "text/ToText.h"

namespace devserver {

namespace {

// No options, runes or stat points: the lists the client reads by fixed index.
constexpr const char* kNoOptionKinds = "-1,-1,-1,-1";
constexpr const char* kNoOptionValues = "0,0,0,0";
constexpr const char* kNoRunes = "-1,-1,-1,-1,-1";
constexpr const char* kNoStatPoints = "0,0,0,0";

}  // namespace

void HeroCommands::Register(DefaultGame& game) { game.Register("getcharinven", &HeroCommands::GetCharInven); }

void HeroCommands::GiveTutorialHeroes(DevPlayer& player) {
    if (!player.heroes.empty()) return;
    std::size_t slot = 0;
    for (int heroIndex : kTutorialHeroes) {
        DevHero hero;
        hero.uniqueIndex = player.nextHeroUniqueIndex++;
        hero.heroIndex = heroIndex;
        hero.grade = kTutorialHeroGrade;
        player.heroes.push_back(hero);
        if (slot < player.party.size()) player.party[slot++] = hero.uniqueIndex;
    }
}

Reply HeroCommands::GetCharInven(DevPlayer& player, const ServerRequest&) {
    std::vector<std::vector<std::string>> records;
    for (const DevHero& hero : player.heroes) {
        records.push_back(HeroRecord(hero));
        records.back()[8] = ItemCommands::HeroRuneSlots(player, hero.uniqueIndex);
    }
    return Reply::Records("1", records);
}

std::vector<std::string> HeroCommands::HeroRecord(const DevHero& hero) {
    return {"0",
            text::ToString(hero.heroIndex),
            text::ToString(hero.uniqueIndex),
            text::ToString(hero.exp),
            text::ToString(hero.grade),
            kNoOptionKinds,
            kNoOptionValues,
            text::ToString(hero.locked),
            kNoRunes,
            kNoStatPoints,
            "0"};
}

}  // namespace devserver
