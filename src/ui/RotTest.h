#pragma once
// Spins its object about the depth axis, m_fSpeed radians per second.

#include "engine/Component.h"

namespace game {

class RotTest : public engine::Component {
public:
    float m_fSpeed = 10;
    float fRot = 0;

    void Update() override;
};

}  // namespace game
