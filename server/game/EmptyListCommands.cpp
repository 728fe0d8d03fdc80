/*
 * Gives each name in kCommands the same handler, which ignores player and request and changes
 * nothing.
 */
#include "server/game/EmptyListCommands.h"

#include "server/game/DefaultGame.h"

namespace devserver {

void EmptyListCommands::Register(DefaultGame& game) {
    for (const char* command : kCommands)
        game.Register(command, [](DevPlayer&, const ServerRequest&) { return Reply::Answer("1"); });
}

}  // namespace devserver
