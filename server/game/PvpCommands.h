#pragma once
// Default handlers of the PvP arena: nine seats held by simulated players
// ("getpvpchairlist"), the paid cooldown reset ("resetpvpattacktime", 100
// jewels), the fight's start ("startpvp", which starts the 1800 s cooldown)
// and end ("endpvp": a win pays gold; the attacked seat must be the one of
// the running fight).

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

private:
    // The command handlers, defined beside the registration.
    struct Handlers;
};

}  // namespace devserver
