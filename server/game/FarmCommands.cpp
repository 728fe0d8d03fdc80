/*
 * Answers "getfarminfo" with a bare "1", reading neither the player nor the request.
 */
#include "server/game/FarmCommands.h"

#include "server/game/DefaultGame.h"

namespace devserver {

void FarmCommands::Register(DefaultGame& game) { game.Register("getfarminfo", &FarmCommands::GetFarmInfo); }

Reply FarmCommands::GetFarmInfo(DevPlayer&, const ServerRequest&) { return Reply::Answer("1"); }

}  // namespace devserver
