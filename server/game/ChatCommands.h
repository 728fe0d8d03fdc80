#pragma once
// Default handlers of the chat boards and the live ticker: every board is empty
// ("getnormalchat", "getclanchat", "getunionchat" and the ticker's polls
// "getnormalchat2", "getclanchat2" answer "1" with no lines).

#include "server/Reply.h"
#include "server/ServerRequest.h"
#include "server/game/DevPlayer.h"

namespace devserver {

class DefaultGame;

class ChatCommands {
public:
    static void Register(DefaultGame& game);
    static Reply NoLines(DevPlayer& player, const ServerRequest& request);
};

}  // namespace devserver
