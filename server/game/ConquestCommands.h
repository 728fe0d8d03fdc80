#pragma once
// Default handlers of the four conquest wars (clan azit battle, random raid,
// union azit battle, union raid): the map, the site, registration, the attack
// start, the damage report and the attacker poll.  The player's clan and union
// are those of the default game's world (founded through the clan and union
// screens).
//
// The development rules: a war starts in its registration period; a
// registration opens the battle period at once (so one sitting plays a war).
// A second, simulated attacker ("Pathfinder") fights the same boss: every
// damage report also takes its hit off the boss, and every poll shows it with
// its party and HP until it leaves after a while.  Reported damage is capped.

#include "server/Reply.h"
#include "server/ServerRequest.h"
#include "server/game/DevPlayer.h"

namespace devserver {

class DefaultGame;

class ConquestCommands {
public:
    static constexpr const char* kAllyUserId = "2000001";
    static constexpr const char* kAllyNickName = "Pathfinder";
    static constexpr std::int64_t kRegPrice = 1000000;
    static constexpr std::int64_t kAttackPrice = 100000;
    static constexpr std::int64_t kMaxReportDamage = 5000000;
    // The simulated attacker leaves after this many polls.
    static constexpr int kAllyPolls = 20;
    // While it fights, each report of the player takes this share of the
    // boss's full HP off for the simulated attacker too: a battle of the
    // development game is decided within a minute of play.
    static constexpr int kAllyShareDivisor = 8;

    static void Register(DefaultGame& game);
};

}  // namespace devserver
