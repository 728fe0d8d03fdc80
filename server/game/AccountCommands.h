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

    static std::vector<std::string> LoginRecord(const DevPlayer& player);

    // Every command but "login" must come from the signed-in player: its
    // "UserID" and "LoginKey" must match the last login.  Otherwise the answer
    // is "keyerror".
    static bool IsSessionValid(const DevPlayer& player, const ServerRequest& request);

    // The server clock: seconds since 1970-01-01 09:00 (Korean time), whole.
    static double ServerTime();

    // The numbers joined by ',' (a positional list of the answers).
    static std::string JoinNumbers(const std::vector<int>& numbers);

private:
    // The command handlers, defined beside the registration.
    struct Handlers;

    // count zeros joined by ',' (a positional list with nothing set).
    static std::string Zeros(int count);
};

}  // namespace devserver
