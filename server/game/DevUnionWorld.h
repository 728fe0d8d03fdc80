#pragma once
// The clans and unions of the default game's world: the player's own clan
// (once founded) and union, and a few simulated ones, so that the union list,
// the member tab and the join requests have rows.

#include <cstdint>
#include <string>
#include <vector>

namespace devserver {

struct DevClan {
    int index = -1;
    std::string name;
    std::string createDay = "2026-01-01";
    int level = 1;
    int point = 0;
    int memberCount = 1;
    std::string masterUserId;
    std::string masterNickname;
    double masterLastSeenAgo = 0;  // seconds before now
    int securityCode = 0;
    int unionIndex = -1;
};

struct DevUnion {
    int index = -1;
    std::string name;
    int securityCode = 0;
    std::string createDay = "2026-01-01";
    int level = 1;
    int point = 0;
    std::string masterUserId;
    std::string masterNickname;
    double masterLastSeenAgo = 0;  // seconds before now
    std::string notice;
    std::vector<int> memberClans;   // clan indexes, founder first
    std::vector<int> wantingClans;  // clans that asked to join
    bool rewardTaken = false;
};

struct DevUnionWorld {
    std::vector<DevClan> clans;
    std::vector<DevUnion> unions;
    int nextClanIndex = 501;
    int nextUnionIndex = 31;
    bool seeded = false;
};

}  // namespace devserver
