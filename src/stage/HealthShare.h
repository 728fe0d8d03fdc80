#pragma once
// The share of health a unit has left, as the battle screen's bars show it:
// current over full health, within 0..1; 0 when the full health is 0 or less
// (a unit set up without health has nothing to show, and nothing divides by 0).

#include <algorithm>
#include <cmath>

namespace game {

class HealthShare {
public:
    HealthShare() = delete;

    static float Of(double current, double full) {
        if (!(full > 0)) return 0;
        const double share = current / full;
        return std::isfinite(share) ? static_cast<float>(std::clamp(share, 0.0, 1.0)) : 0.0f;
    }
};

}  // namespace game
