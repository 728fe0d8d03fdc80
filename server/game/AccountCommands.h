#pragma once
// Default handlers of the account commands: "login" and "createnickname".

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
    // The longest nickname accepted, in UTF-16 units as the client counts them.
    static constexpr std::size_t kNickNameMaxLength = 12;

    static void Register(DefaultGame& game);

    // "login": binds the account on its first login (a different account
    // starts a fresh player, who gets the tutorial heroes), hands out a new
    // login key and answers the player's 108-field record.  An empty
    // "GoogleID" is refused with "0".
    static Reply Login(DevPlayer& player, const ServerRequest& request);
    static std::vector<std::string> LoginRecord(const DevPlayer& player);

    // "createnickname": "NickName" becomes the player's nickname; the answer
    // record carries it in field 1.  A blank name is refused with "0"; one
    // that is too long or holds characters the answer format reserves
    // (control characters, '`', '&', '?') with "2"; a player who has a
    // nickname already gets "0".
    static Reply CreateNickName(DevPlayer& player, const ServerRequest& request);

    // Every command but "login" must come from the signed-in player: its
    // "UserID" and "LoginKey" must match the last login.  Otherwise the answer
    // is "keyerror".
    static bool IsSessionValid(const DevPlayer& player, const ServerRequest& request);

    // The server clock: seconds since 1970-01-01 09:00 (Korean time), whole.
    static double ServerTime();

private:
    // count zeros joined by ',' (a positional list with nothing set).
    static std::string Zeros(int count);
    static std::string JoinNumbers(const std::vector<int>& numbers);
};

}  // namespace devserver
