#pragma once
// The top-level situations of the game flow.

namespace game {

enum class LOBBYSTATE : int {
    NONE = 0,
    LOGIN = 1,
    INTRO = 2,
    CREATENICKNAME = 3,
    LOBBY = 4,
    STAGE = 5,
    EDITMODE = 6,
};

}  // namespace game
