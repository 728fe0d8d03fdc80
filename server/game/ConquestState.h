#pragma once
// The default game's conquest wars for its one player: per war the schedule,
// the sites with their owners and boss HP, the player's registration and the
// simulated second attacker who fights the same boss.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace devserver {

struct ConquestSiteState {
    int ownerIndex = -1;
    std::string ownerName;
    std::string oldOwnerName;
    int ownerUnionIndex = -1;
    std::string ownerUnionName;
    std::string oldOwnerUnionName;
    std::int64_t maxHP = 0;
    std::int64_t leftHP = 0;   // the boss of the player's side
    std::int64_t rivalLeftHP = 0;  // the boss of the rival entrant
    int attackers = 0;         // players of the player's side who took part
};

struct ConquestWarState {
    bool started = false;
    int state = 0;             // 0 registration period, 1 battle period
    int warNumber = 1;
    double battleStart = 0;    // server seconds
    double battleEnd = 0;
    int registeredSite = -1;   // the player's entrant; -1 none
    std::vector<ConquestSiteState> sites;
    // The battle in progress: points in this war, the ally's too.
    std::int64_t playerPoints = 0;
    std::int64_t allyPoints = 0;
    int allyPolls = 0;
    bool inBattle = false;
};

struct ConquestState {
    // Clan azit, random raid, union azit, union raid.
    std::array<ConquestWarState, 4> wars;
};

}  // namespace devserver
