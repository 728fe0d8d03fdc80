#pragma once
// A request that reports an achievement counter raised by what it does
// (materials sold, equipment and dresses made): "NewAchievementState" carries
// the raised counters, and the raise is taken back unless the answer is "1",
// so a refused request never inflates the counters later requests report.

#include <functional>

#include "core/PHPServerLayer.h"

namespace game {

class AchievementOnSuccess {
public:
    AchievementOnSuccess() = delete;

    // Appends "NewAchievementState" to the request's keys, with counter
    // `type` raised by count() at the moment the keys are built.
    static void Add(PHPServerLayer::Request& request, int type, std::function<int()> count);
};

}  // namespace game
