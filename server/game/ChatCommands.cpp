/*
 * Registers one shared handler for the five chat commands; it reads neither player nor request and
 * answers a bare "1".
 */
#include "server/game/ChatCommands.h"

#include "server/game/DefaultGame.h"

namespace devserver {

void ChatCommands::Register(DefaultGame& game) {
    for (const char* command : {"getnormalchat", "getclanchat", "getunionchat", "getnormalchat2", "getclanchat2"})
        game.Register(command, &ChatCommands::NoLines);
}

Reply ChatCommands::NoLines(DevPlayer&, const ServerRequest&) { return Reply::Answer("1"); }

}  // namespace devserver
