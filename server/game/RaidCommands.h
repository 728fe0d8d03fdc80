#pragma once
// Default handlers of the raid bosses: "raidinfo" (clear flags and the
// friends used), "startraid" (takes the boss's tickets, 2 x index + 2, and
// records the friends chosen, at most three), "endraid" (a won raid clears
// the boss and pays its jewels), and "otheruserinfo" for the friend picker
// (the default player has no friends).

#include "server/Reply.h"
#include "server/ServerRequest.h"
#include "server/game/DevPlayer.h"

namespace devserver {

class DefaultGame;

class RaidCommands {
public:
    static constexpr int kRaidBossCount = 6;  // RBT rows of the sample tables
    static constexpr int kMaxFriends = 3;

    static void Register(DefaultGame& game);

private:
    // The command handlers, defined beside the registration.
    struct Handlers;
};

}  // namespace devserver
