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
    // PvP: the start count of the running fight (-1 none), when the last
    // fight began (server seconds; 0 none, or the cooldown was bought off),
    // and the last fight's seat and outcome (-1 none).
    int pvpCoolingUntilStartCount = -1;
    double pvpLastFightStart = 0;
    int pvpLastSeat = -1;
    int pvpLastWin = -1;
    // Logbridge: the run's start (server seconds; 0 no run), attacks left, the
    // five opponents' die flags, points and rank.
    double logbridgeRunStart = 0;
    int logbridgeAttacks = 7;
    std::vector<int> logbridgeDead = std::vector<int>(5, 0);
    int logbridgePoints = 0;
    int logbridgeRank = 0;
    bool logbridgeInBattle = false;
    int logbridgeLastWin = -1;  // the last reported fight (-1 none)
};

}  // namespace devserver
