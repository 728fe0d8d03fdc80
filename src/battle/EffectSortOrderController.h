#pragma once
// Puts every renderer below its object, inactive ones included, on one
// sorting order when the object first runs, so an effect draws at its
// place among the battle's layers.  The order is set with the scene.

#include "engine/Component.h"

namespace game {

class EffectSortOrderController : public engine::Component {
public:
    int m_CurSortOrder = 0;

    // Start rather than Awake: the scene sets the order after adding the component.
    void Start() override;
};

}  // namespace game
