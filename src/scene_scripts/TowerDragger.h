#pragma once
// A scene leftover with two settings and no behaviour.

#include "engine/Component.h"

namespace game {

class TowerDragger : public engine::Component {
public:
    float m_YMoveValue = 0;
    float m_fFloorHeight = 10;
};

}  // namespace game
