#pragma once
// Default handlers of the mail box: "getmaillist" (the player has no mail).

#include "server/Reply.h"
#include "server/ServerRequest.h"
#include "server/game/DevPlayer.h"

namespace devserver {

class DefaultGame;

class MailCommands {
public:
    static void Register(DefaultGame& game);
    static Reply GetMailList(DevPlayer& player, const ServerRequest& request);
};

}  // namespace devserver
