#pragma once
// Default handlers of the battle: "changeautostate" keeps the auto-play
// setting string the login answer hands back (item 55).  A string that is
// not ten ';'-ended items of numbers and ',' is refused ("0").

#include <string_view>

#include "server/Reply.h"
#include "server/ServerRequest.h"
#include "server/game/DevPlayer.h"

namespace devserver {

class DefaultGame;

class BattleCommands {
public:
    static constexpr std::size_t kMaxAutoStateLength = 256;

    static void Register(DefaultGame& game);
    static bool isAutoStateValid(std::string_view state);

private:
    // The command handlers, defined beside the registration.
    struct Handlers;
};

}  // namespace devserver
