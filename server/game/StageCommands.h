#pragma once
// Default handlers of the stages, the world map's mines and the story
// chapters: "startstage" grants a run of the next (or a cleared) stage for a
// ticket; "stageclear" accepts one report of that run, capped by its grant
// (the gold, and the drops into the player's materials);
// "openminestageclear", "upgrademinestageclear", "getmineresource";
// "getstageclearruby" (once per area with all ten stages cleared);
// "getstoryquestreward" (chapters in order, once their stage is cleared).

#include <array>
#include <vector>

#include "server/Reply.h"
#include "server/ServerRequest.h"
#include "server/game/DevPlayer.h"

namespace devserver {

class DefaultGame;
class ItemCatalogue;

class StageCommands {
public:
    static void Register(DefaultGame& game);

    // What a run of a floor is granted.
    static std::vector<int> GrantedItems(int floor);
    static int GrantedGold(int floor);
    static int GrantedExp(int floor);
    // Adds the reported drop counts, each capped by its grant, to the
    // materials of the run's drop entries, as the client adds them.
    static void CreditDrops(const ItemCatalogue& catalogue, DevPlayer& player, const std::array<int, 4>& materials,
                            const std::vector<int>& reported, const std::vector<int>& granted);

private:
    // The command handlers, defined beside the registration.
    struct Handlers;
};

}  // namespace devserver
