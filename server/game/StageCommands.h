#pragma once
// Default handlers of the stages, the world map's mines and the story
// chapters: "startstage" grants a run of the next (or a cleared) stage for a
// ticket; "stageclear" accepts one report of that run, capped by its grant;
// "openminestageclear", "upgrademinestageclear", "getmineresource";
// "getstageclearruby" (once per area with all ten stages cleared);
// "getstoryquestreward" (chapters in order, once their stage is cleared).

#include <vector>

#include "server/Reply.h"
#include "server/ServerRequest.h"
#include "server/game/DevPlayer.h"

namespace devserver {

class DefaultGame;

class StageCommands {
public:
    static void Register(DefaultGame& game);

    // What a run of a floor is granted.
    static std::vector<int> GrantedItems(int floor);
    static int GrantedGold(int floor);
    static int GrantedExp(int floor);

private:
    // The command handlers, defined beside the registration.
    struct Handlers;
};

}  // namespace devserver
