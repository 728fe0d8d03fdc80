/*
 * Keeps one in-memory player and a map from command name to handler behind a single mutex, so
 * commands run one at a time. The constructor fills the map, and Install gives the server a
 * forwarding lambda per name. Each request then comes back through Run, which finds the handler,
 * checks the session and passes it the player.
 */
#include "server/game/DefaultGame.h"

#include "server/DevServer.h"
#include "server/game/AccountCommands.h"
#include "server/game/BattleCommands.h"
#include "server/game/ConquestCommands.h"
#include "server/game/EmptyListCommands.h"
#include "server/game/HeroCommands.h"
#include "server/game/HeroGrowthCommands.h"
#include "server/game/ItemCommands.h"
#include "server/game/StageCommands.h"
#include "server/game/SummonCommands.h"
#include "server/game/UnionCommands.h"
#include "server/game/RaidCommands.h"
#include "server/game/PvpCommands.h"
#include "server/game/LogbridgeCommands.h"

namespace devserver {

DefaultGame::DefaultGame() {
    AccountCommands::Register(*this);
    HeroCommands::Register(*this);
    HeroGrowthCommands::Register(*this);
    SummonCommands::Register(*this);
    EmptyListCommands::Register(*this);
    BattleCommands::Register(*this);
    StageCommands::Register(*this);
    UnionCommands::Register(*this);
    ItemCommands::Register(*this);
    RaidCommands::Register(*this);
    PvpCommands::Register(*this);
    LogbridgeCommands::Register(*this);
    ConquestCommands::Register(*this);
}

void DefaultGame::Register(const std::string& command, Handler handler) {
    std::lock_guard lock(m_mutex);
    // Registering a name again replaces its earlier handler, so the order of the groups in the
    // constructor decides which one wins.
    m_handlers[command] = std::move(handler);
}

std::vector<std::string> DefaultGame::commands() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> names;
    for (const auto& entry : m_handlers) names.push_back(entry.first);
    return names;
}

Reply DefaultGame::Run(const ServerRequest& request) {
    // Held until the handler returns. The mutex is not recursive, so a handler must not call
    // Register, commands, player or SetPlayer on this game.
    std::lock_guard lock(m_mutex);
    auto found = m_handlers.find(request.command());
    if (found == m_handlers.end()) return Reply::Answer("0");
    // "login" is exempt because it is what sets the key that later requests must carry.
    if (request.command() != "login" && !AccountCommands::IsSessionValid(m_player, request)) return Reply::KeyError();
    return found->second(m_player, request);
}

void DefaultGame::Install(DevServer& server) {
    // Iterates over a copy of the names, so a command registered later needs another Install.
    for (const auto& command : commands()) {
        server.Handle(command, [this](const ServerRequest& request) { return Run(request); });
    }
}

DevPlayer DefaultGame::player() const {
    std::lock_guard lock(m_mutex);
    return m_player;
}

void DefaultGame::SetPlayer(DevPlayer player) {
    std::lock_guard lock(m_mutex);
    m_player = std::move(player);
}

}  // namespace devserver
