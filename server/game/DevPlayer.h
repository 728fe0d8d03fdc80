#pragma once
// The one in-memory player of the development server's default game.  The
// command groups read and change it; it grows as they do.

#include <cstdint>
#include <string>
#include <vector>

#include "server/game/ConquestState.h"
#include "server/game/DevBattleState.h"
#include "server/game/DevHero.h"
#include "server/game/DevStageState.h"
#include "server/game/DevHeroGrowth.h"
#include "server/game/DevModes.h"
#include "server/game/DevReports.h"
#include "server/game/DevUnionWorld.h"
#include "server/game/DevItems.h"

namespace devserver {

struct DevPlayer {
    // Account.
    std::string accountId;      // "GoogleID" of the first login; empty before it
    std::string userId = "1000001";
    std::string nickname;       // empty: a new player, sent to the intro and nickname window
    int loginKey = -1;          // set by every login; later requests must carry it
    int language = 0;           // 0 Korean, 1 English, 2 Japanese

    // Progress and currencies.
    int maxClearStage = 0;
    int jewels = 100;
    // Enough for a conquest war registration and a few attacks, and for
    // unlocking a hero's first rune slot (100,000,000).
    std::int64_t gold = 102000000;
    int raidTickets = 15;  // one endless-dungeon entry (10) and the raids and dungeons besides
    int stageStartCount = 0;

    // Memberships (-1: none).
    int clanIndex = -1;
    int unionIndex = -1;
    DevUnionWorld unionWorld;  // the player's clan and union, and the simulated ones
    DevModes modes;            // raid, PvP and logbridge state

    // Heroes, in the order they were obtained, and the party: four unique
    // indexes in slot order, -1 for an empty slot.
    std::vector<DevHero> heroes;
    std::vector<int> party{-1, -1, -1, -1};
    int nextHeroUniqueIndex = 1;
    DevHeroGrowth growth;

    DevBattleState battle;
    DevStageState stages;
    DevReports reports;  // the accepted end-of-run reports

    // Materials, equipment, runes and buffs (ItemCommands).
    DevItems items;

    ConquestState conquest;
};

}  // namespace devserver
