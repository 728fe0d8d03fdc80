#pragma once
// Default handlers of the player's clan and of unions: founding a clan
// ("createclan", "myclaninfo", so that a new player can become a clan
// master), founding, showing, donating to and leaving a union, the union list
// and search, join requests, and the union master's member handling.  The
// world holds two simulated unions (one whose master has been away for two
// days) and, once the player founds a union, one clan asking to join it.
// Every master-only request is checked here (master id and security code).

#include <string>
#include <vector>

#include "server/Reply.h"
#include "server/ServerRequest.h"
#include "server/game/DevPlayer.h"

namespace devserver {

class DefaultGame;

class UnionCommands {
public:
    static constexpr int kGibuGold = 10000;
    static constexpr int kGibuPoints = 10;
    static constexpr int kMaxMemberClans = 5;

    static void Register(DefaultGame& game);

    static Reply CreateClan(DevPlayer& player, const ServerRequest& request);
    static Reply MyClanInfo(DevPlayer& player, const ServerRequest& request);
    static Reply CreateUnion(DevPlayer& player, const ServerRequest& request);
    static Reply MyUnionInfo(DevPlayer& player, const ServerRequest& request);
    static Reply UnionGibu(DevPlayer& player, const ServerRequest& request);
    static Reply GetUnionReward(DevPlayer& player, const ServerRequest& request);
    static Reply LeaveUnion(DevPlayer& player, const ServerRequest& request);
    static Reply GetUnionList(DevPlayer& player, const ServerRequest& request);
    static Reply SearchUnionList(DevPlayer& player, const ServerRequest& request);
    static Reply AddWantUnionMember(DevPlayer& player, const ServerRequest& request);
    static Reply GetUnionMemberList(DevPlayer& player, const ServerRequest& request);
    static Reply RemoveUnionMember(DevPlayer& player, const ServerRequest& request);
    static Reply GetUnionWantJoinList(DevPlayer& player, const ServerRequest& request);
    static Reply AddUnionMember(DevPlayer& player, const ServerRequest& request);
    static Reply RemoveWantUnionMember(DevPlayer& player, const ServerRequest& request);
    static Reply RemoveWantUnionMemberAll(DevPlayer& player, const ServerRequest& request);

    // The server clock of the default game (Korean wall time in seconds).
    static double Now();
};

}  // namespace devserver
