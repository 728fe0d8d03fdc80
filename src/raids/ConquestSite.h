#pragma once
// One site of a conquest war map, seen through the run-time fields its table
// row carries.  The four site tables name their fields differently (an owner
// clan, an owner player or an owner union); the view points at whichever
// field plays each role, so the map, the site window and their answers are
// written once.  A role the table lacks is null.

#include <string>

namespace game {

struct AzitTable;
struct ConquestSiteRow;
struct RandomRaidTable;
struct UnionAzitTable;
struct UnionRaidTable;

struct ConquestSite {
    ConquestSiteRow* row = nullptr;
    int* level = nullptr;
    int* regCount = nullptr;
    // The owner: a clan (azit battles), a player (random raid) or a union (union raid).
    int* ownerIndex = nullptr;
    std::string* ownerName = nullptr;
    std::string* oldOwnerName = nullptr;
    // The owner clan's union (azit battles only).
    int* ownerUnionIndex = nullptr;
    std::string* ownerUnionName = nullptr;
    std::string* oldOwnerUnionName = nullptr;

    explicit operator bool() const { return row != nullptr; }
    bool hasOwner() const { return ownerIndex != nullptr && *ownerIndex != -1; }

    static ConquestSite Of(AzitTable& row);
    static ConquestSite Of(RandomRaidTable& row);
    static ConquestSite Of(UnionAzitTable& row);
    static ConquestSite Of(UnionRaidTable& row);
};

}  // namespace game
