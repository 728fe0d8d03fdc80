#pragma once
// Default handlers of the farm: "getfarminfo" (nothing planted).

#include "server/Reply.h"
#include "server/ServerRequest.h"
#include "server/game/DevPlayer.h"

namespace devserver {

class DefaultGame;

class FarmCommands {
public:
    static void Register(DefaultGame& game);
    static Reply GetFarmInfo(DevPlayer& player, const ServerRequest& request);
};

}  // namespace devserver
