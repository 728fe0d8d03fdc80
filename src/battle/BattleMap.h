#pragma once
// The battle background of a battle scene: seven layers, front to back, that
// shift by the scroll value at their own rates (1.0 for the front layer down
// to 0.01 for the farthest), so the far layers move furthest.

#include <array>

#include "engine/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

class BattleMap : public engine::Component {
public:
    static constexpr int kLayers = 7;

    bool TestMode = false;
    std::array<engine::SceneObject*, kLayers> m_MapLayers{};
    std::array<float, kLayers> m_LayerMoveMultiple{1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.1f, 0.01f};
    float m_fCurMoveValue = 0;
    engine::SceneObject* m_BattleStageTrans = nullptr;

    // Takes the battle manager's stage root and puts the map on layer "BattleGround".
    void Start() override;
    void Update() override;
};

}  // namespace game
