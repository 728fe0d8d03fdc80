#pragma once
// The sound identifiers of SoundManager.

namespace game {

enum class Sounds : int {
    MUSIC_IN_GAME = 0,
    SFX_BIRD_SELECT = 1,
    SFX_EGG_GENERATE = 2,
    SFX_EGG_SELECT = 3,
    SFX_EGG_USE = 4,
    Star_Cost = 5,
};

}  // namespace game
