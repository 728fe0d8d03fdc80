#pragma once
// The default game's state of the raid, PvP and logbridge modes for the
// player: raid clear flags and used friends, the PvP cooldown's start, and the
// current logbridge run.

#include <string>
#include <vector>

namespace devserver {

struct DevModes {
    // Raids: one clear flag per raid boss row, and the friends used today.
    std::vector<int> raidClears;
    std::vector<std::string> raidUsedFriends;
    int raidBossInBattle = -1;
    // PvP: the start count of the running fight (-1 none).
    int pvpCoolingUntilStartCount = -1;
    // Logbridge: the run's start (server seconds; 0 no run), attacks left, the
    // five opponents' die flags, points and rank.
    double logbridgeRunStart = 0;
    int logbridgeAttacks = 7;
    std::vector<int> logbridgeDead = std::vector<int>(5, 0);
    int logbridgePoints = 0;
    int logbridgeRank = 0;
    bool logbridgeInBattle = false;
};

}  // namespace devserver
