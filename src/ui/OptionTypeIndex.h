#pragma once
// The player's on/off options, in the order of the options window's lines and
// of the values in the local file "Option".

namespace game {

enum class OptionTypeIndex : int {
    BGM = 0,
    SoundFx = 1,
    ShowNormalDamage = 2,
    BattleEffect = 3,
    GoogleLogin = 4,
    HideHomeBtn = 5,
    NOReplayTalk = 6,
    RealTimeChat = 7,
    LowCPU = 8,
    ShowCriDamage = 9,
    AutoLock5Grade = 10,
};

// The number of options.
inline constexpr int kOptionTypeCount = 11;

}  // namespace game
