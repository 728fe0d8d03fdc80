#pragma once
// Test support: the default game with its player signed in, and requests
// that carry the player's id and login key as the client's do.

#include <string>
#include <vector>

#include "server/game/DefaultGame.h"

namespace devserver::test_support {

class SignedInGame {
public:
    SignedInGame() { game.Run(ServerRequest::FromFields({{"select", "login"}, {"GoogleID", "device-1"}})); }

    // The command with the session's "UserID" and "LoginKey" after "select".
    Reply Run(const std::string& command, std::vector<ServerRequest::Field> keys = {}) {
        const DevPlayer player = game.player();
        std::vector<ServerRequest::Field> fields{
            {"select", command}, {"UserID", player.userId}, {"LoginKey", std::to_string(player.loginKey)}};
        fields.insert(fields.end(), keys.begin(), keys.end());
        return game.Run(ServerRequest::FromFields(std::move(fields)));
    }

    DefaultGame game;
};

}  // namespace devserver::test_support
