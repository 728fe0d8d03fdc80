#pragma once
// Default handlers of the logbridge: a run of 3600 s against five simulated
// opponents with 7 attacks ("getlogbridgeinfo" starts one when none runs or
// the last is over), the opponent's party ("getlogbridgeenemycharinfo"), the
// battle's start (one attack) and end (a win marks the card's opponent dead),
// the reward once all five are dead, the paid attack reset (100 jewels, only
// with no attack left) and the ranking.

#include <string>

#include "server/Reply.h"
#include "server/ServerRequest.h"
#include "server/game/DevPlayer.h"

namespace devserver {

class DefaultGame;

class LogbridgeCommands {
public:
    static constexpr int kOpponents = 5;
    static constexpr int kAttacks = 7;
    static constexpr double kRunSeconds = 3600;
    static constexpr int kRunReward = 1000;
    static constexpr int kRunPoints = 100;
    static constexpr int kResetJewels = 100;

    static void Register(DefaultGame& game);

    static std::string OpponentId(int card) { return "lb-rival-" + std::to_string(card); }

private:
    // The command handlers, defined beside the registration.
    struct Handlers;
};

}  // namespace devserver
