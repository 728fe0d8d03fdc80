#pragma once
// Default handlers of the PvP arena: nine seats held by simulated players
// ("getpvpchairlist"), the paid cooldown reset ("resetpvpattacktime", 100
// jewels), the fight's start ("startpvp", refused while the 1800 s cooldown
// of the last fight runs, and starting a new one) and end ("endpvp": once
// per fight; a win pays gold).  The sign-in reports the seconds since the
// last fight began.

#include <string>

#include "server/Reply.h"
#include "server/ServerRequest.h"
#include "server/game/DevPlayer.h"

namespace devserver {

class DefaultGame;

class PvpCommands {
public:
    static constexpr int kSeatCount = 9;
    static constexpr int kResetJewels = 100;
    static constexpr int kCoolTimeSeconds = 1800;
    static constexpr int kWinGold = 5000;

    static void Register(DefaultGame& game);

    // The seat holder's hero summary: four heroes of the sample tables.
    static std::string HolderHeroes(int seat);
    static std::string HolderParty(int seat);
    // The sign-in's seconds since the last fight began (99999: ready).
    static std::string SecondsSinceLastFight(const DevPlayer& player);
    static double Now();

private:
    // The command handlers, defined beside the registration.
    struct Handlers;
};

}  // namespace devserver
