#pragma once
// The development server's default game: one in-memory player and a registry
// of default command handlers, one group of commands per source file
// (AccountCommands, HeroCommands, EmptyListCommands, ...).  Install puts
// every registered command on a DevServer.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/Reply.h"
#include "server/ServerRequest.h"
#include "server/game/DevPlayer.h"

namespace devserver {

class DevServer;

class DefaultGame {
public:
    using Handler = std::function<Reply(DevPlayer& player, const ServerRequest& request)>;

    // Registers every default command group.
    DefaultGame();
    DefaultGame(const DefaultGame&) = delete;
    DefaultGame& operator=(const DefaultGame&) = delete;

    void Register(const std::string& command, Handler handler);
    std::vector<std::string> commands() const;

    // Runs one command on the player.  A command without a handler answers
    // "0"; one from outside the signed-in session (see AccountCommands)
    // answers "keyerror".
    Reply Run(const ServerRequest& request);
    // Installs every registered command on the server; the game must outlive
    // the server's use of the handlers.
    void Install(DevServer& server);

    // A copy of the player, safe while the server is answering.
    DevPlayer player() const;
    void SetPlayer(DevPlayer player);

private:
    mutable std::mutex m_mutex;  // the player, and the registry
    DevPlayer m_player;
    std::map<std::string, Handler> m_handlers;
};

}  // namespace devserver
