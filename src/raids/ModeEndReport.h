#pragma once
// The keys every end-of-battle report of the PvP, logbridge and raid modes
// ends with: the outcome's achievement counters are raised first (the
// battle's, then the win's or the loss's) and only then is the state text
// "NewAchievementState" built, so that it carries the raises.

#include "core/RequestDictionary.h"

namespace game {

class ModeEndReport {
public:
    ModeEndReport() = delete;

    // A counter of 0 is not raised.
    static void AddAchievementState(RequestDictionary& keys, int battleCounter, bool won, int winCounter,
                                    int lossCounter);
};

}  // namespace game
