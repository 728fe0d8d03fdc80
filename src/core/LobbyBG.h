#pragma once
// The lobby map's seven parallax layers, back to front.  Every frame layer i
// moves to local x = scroll value x (1 - its multiple); y and z stay.  So the
// first layer (multiple 1.0) stays at x 0 and the last (0.01) moves almost
// with the scroll value.  The scroll value is scene data (or driven by an
// animation of the scene); no code writes it.

#include <array>

#include "engine/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

class LobbyBG : public engine::Component {
public:
    static constexpr int kLayerCount = 7;

    std::array<engine::SceneObject*, kLayerCount> m_MapLayers{};  // set with the scene
    const std::array<float, kLayerCount> m_LayerMoveMultiple{1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.1f, 0.01f};
    float m_fCurMoveValue = 0;

    void Update() override;

    // Builds the component and its seven layers ("Layer0" .. "Layer6") on the object.
    static LobbyBG* BuildLayers(engine::SceneObject& object);
};

}  // namespace game
