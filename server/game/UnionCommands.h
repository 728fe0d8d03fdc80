#pragma once
// Default handlers of the player's clan and of unions: founding a clan
// ("createclan", "myclaninfo", so that a new player can become a clan
// master), founding, showing, donating to and leaving a union, the union list
// and search, join requests, and the union master's member handling.  The
// world holds two simulated unions (one whose master has been away for two
// days) and, once the player founds a union, one clan asking to join it.
// Every master-only request is checked here (master id and security code).

#include <string>
#include <vector>

#include "server/Reply.h"
#include "server/ServerRequest.h"
#include "server/game/DevPlayer.h"

namespace devserver {

class DefaultGame;

class UnionCommands {
public:
    static constexpr int kGibuGold = 10000;
    static constexpr int kGibuPoints = 10;
    static constexpr int kMaxMemberClans = 5;

    static void Register(DefaultGame& game);

    // The server clock of the default game (Korean wall time in seconds).
    static double Now();

private:
    // The command handlers, defined beside the registration.
    struct Handlers;
};

}  // namespace devserver
