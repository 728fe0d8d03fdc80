#pragma once
// Default handlers of the hero inventory: "getcharinven".  A new account
// starts with the four tutorial heroes in its party.

#include <string>
#include <vector>

#include "server/Reply.h"
#include "server/ServerRequest.h"
#include "server/game/DevPlayer.h"

namespace devserver {

class DefaultGame;

class HeroCommands {
public:
    // The tutorial heroes by hero index, in party slot order, their star grade
    // and experience (level 20: the party clears the first areas of the
    // sample stages, whose bosses beat a level-1 party).
    static constexpr int kTutorialHeroes[] = {7, 23, 20, 8};
    static constexpr int kTutorialHeroGrade = 3;
    static constexpr int kTutorialHeroExp = 5000;

    static void Register(DefaultGame& game);

    // Gives the tutorial heroes to a player who has none and puts them in the party.
    static void GiveTutorialHeroes(DevPlayer& player);

    static std::vector<std::string> HeroRecord(const DevHero& hero);

private:
    // The command handlers, defined beside the registration.
    struct Handlers;
};

}  // namespace devserver
