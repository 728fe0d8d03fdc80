#pragma once
// Scrolls the main texture of the object's renderer sideways, ScrollSpeed
// texture widths per second.

#include "engine/Component.h"

namespace game {

class ScrollingUVs : public engine::Component {
public:
    float ScrollSpeed = 0.5f;
    float Offset = 0;

    void Update() override;
};

}  // namespace game
