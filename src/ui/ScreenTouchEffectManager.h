#pragma once
// Plays a touch effect where the player touches: each press of the primary
// pointer shows a free effect of the pool at the pointer's world point.  An
// effect returns to the pool by deactivating itself when it has played; when
// none is free, another copy of the resource "ScreenTouch" joins the pool.

#include <vector>

#include "engine/Component.h"
#include "widgets/ObjectRef.h"

namespace game {

class ScreenTouchEffectManager : public engine::Component {
public:
    static constexpr const char* kEffectResource = "ScreenTouch";

    std::vector<widgets::ObjectRef> m_EffectList;

    // The first inactive effect of the pool, or a new one; null when the
    // resource is missing.
    engine::SceneObject* GetEmptyEffect();

    void LateUpdate() override;
};

}  // namespace game
