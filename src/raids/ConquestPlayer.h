#pragma once
// The signed-in player as the conquest wars see it: the clan or union the
// player enters a war with, the keys that name it in requests, and the
// "own name" highlight of the war windows.

#include <string>


namespace game {

class ClanData;
class RequestDictionary;
class UnionData;
class UserData;
struct ConquestWarConfig;

class ConquestPlayer {
public:
    ConquestPlayer() = delete;

    static UserData* User();
    static const std::string& MyId();
    static const std::string& MyNickName();
    static const ClanData* MyClan();
    static const UnionData* MyUnion();
    static int MyClanIndex();
    static int MyUnionIndex();

    // "ClanIndex" or "UnionIndex" for the wars a clan or a union enters;
    // nothing for the random raid.
    static void AddEntrantKey(RequestDictionary& keys, const ConquestWarConfig& config);
    // The registration's security key: the clan's, or the union's in the union raid.
    static void AddSecurityKeys(RequestDictionary& keys, const ConquestWarConfig& config);

    // The highlight of the player's own name; two empty names are not the
    // same clan (players without a clan are not highlighted).
    static bool IsOwn(const std::string& name, const std::string& mine) { return !name.empty() && name == mine; }
};

}  // namespace game
