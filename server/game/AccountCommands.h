#pragma once
// Default handlers of the account commands: "login".

#include <string>
#include <vector>

#include "server/Reply.h"
#include "server/ServerRequest.h"
#include "server/game/DevPlayer.h"

namespace devserver {

class DefaultGame;

class AccountCommands {
public:
    static constexpr int kLoginFieldCount = 108;

    static void Register(DefaultGame& game);

    // "login": binds the account on its first login (a different account
    // starts a fresh player), hands out a new login key and answers the
    // player's 108-field record.  An empty "GoogleID" is refused with "0".
    static Reply Login(DevPlayer& player, const ServerRequest& request);
    static std::vector<std::string> LoginRecord(const DevPlayer& player);

    // Every command but "login" must come from the signed-in player: its
    // "UserID" and "LoginKey" must match the last login.  Otherwise the answer
    // is "keyerror".
    static bool IsSessionValid(const DevPlayer& player, const ServerRequest& request);
};

}  // namespace devserver
