/*
 * Answers a request for the mail list with a bare "1" and no records, whatever the player holds.
 */
#include "server/game/MailCommands.h"

#include "server/game/DefaultGame.h"

namespace devserver {

void MailCommands::Register(DefaultGame& game) { game.Register("getmaillist", &MailCommands::GetMailList); }

Reply MailCommands::GetMailList(DevPlayer&, const ServerRequest&) { return Reply::Answer("1"); }

}  // namespace devserver
