/*
 * Checks an auto-play setting string and stores it in the player's battle state, from which the
 * login record is filled; a refused string leaves the stored one untouched.
 */
#include "server/game/BattleCommands.h"

#include <algorithm>

#include "server/game/DefaultGame.h"

namespace devserver {

namespace {

constexpr int kAutoStateItems = 10;

bool isStateCharacter(char c) {
    return (c >= '0' && c <= '9') || c == ',' || c == ';' || c == '.' || c == '-' || c == 'E' || c == 'e' || c == '+';
}

}  // namespace

bool BattleCommands::isAutoStateValid(std::string_view state) {
    if (state.empty() || state.size() > kMaxAutoStateLength || state.back() != ';') return false;
    if (!std::all_of(state.begin(), state.end(), isStateCharacter)) return false;
    // The last character is ';' and there are exactly ten, so the string splits into ten ended
    // items; an item may be empty, as ten bare semicolons pass.
    return std::count(state.begin(), state.end(), ';') == kAutoStateItems;
}

struct BattleCommands::Handlers {
    static Reply ChangeAutoState(DevPlayer& player, const ServerRequest& request) {
        const std::string state = request.Value("AutoState");
        if (!isAutoStateValid(state)) return Reply::Answer("0");
        player.battle.autoState = state;
        return Reply::Records("1", {{player.userId, state}});
    }
};

void BattleCommands::Register(DefaultGame& game) {
    game.Register("changeautostate", &Handlers::ChangeAutoState);
}

}  // namespace devserver
