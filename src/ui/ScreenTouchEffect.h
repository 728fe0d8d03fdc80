#pragma once
// The effect the touch effect manager plays where the player touches (the
// resource "ScreenTouch"): shown for half a second, then it switches itself
// off and so returns to the manager's pool.

#include "engine/Component.h"

namespace engine {
class Resources;
}

namespace game {

class ScreenTouchEffect : public engine::Component {
public:
    static constexpr float kShownSeconds = 0.5f;

    // Registers the resource "ScreenTouch" unless the scene has one.
    static void RegisterPrefab(engine::Resources& resources);

    void OnEnable() override { m_LeftSeconds = kShownSeconds; }
    void Update() override;

    float m_LeftSeconds = kShownSeconds;
};

}  // namespace game
