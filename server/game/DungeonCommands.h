#pragma once
// Default handlers of the two dungeons.  The day-of-week dungeon:
// "startdaydungeon" grants a run of today's floor (8000 + weekday) for two
// raid tickets, "daydungeonclear" accepts one report of it, capped by the
// grant (the gold, and the drops into the player's materials).  The endless dungeon: "infinitydungeonranking" (the player among the
// default game's ranked players), "startinfinitydungeon" (attack count × 10 +
// 10 tickets), "endinfinitydungeon" (one report per start; the best points count).

#include <memory>

#include "server/Reply.h"
#include "server/ServerRequest.h"
#include "server/game/DevPlayer.h"

namespace devserver {

class DefaultGame;
class ItemCatalogue;

class DungeonCommands {
public:
    static constexpr int kDayDungeonTickets = 2;
    static constexpr int kDayDungeonFloorBase = 8000;
    // The other ranked players of the default game.
    static constexpr int kOtherRankedPlayers = 3;

    static void Register(DefaultGame& game, std::shared_ptr<const ItemCatalogue> catalogue);
    static int InfinityEntryCost(const DevPlayer& player);

private:
    // The command handlers, defined beside the registration.
    struct Handlers;
};

}  // namespace devserver
