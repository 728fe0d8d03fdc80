#pragma once
// A cloud that follows the floor's movement by its depth and wraps around:
// above 1200 it comes back at -200, below -200 at 1200.

#include "engine/Component.h"

namespace game {

class CloudSlot : public engine::Component {
public:
    static constexpr float kTop = 1200;
    static constexpr float kBottom = -200;

    CloudSlot() = default;
    explicit CloudSlot(float depth) : m_fCloudDepth(depth) {}

    float m_fCloudDepth = 0;

    void AddFloorMovement(float _Movement);
};

}  // namespace game
