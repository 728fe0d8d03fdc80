/*
 * Shifts a stack of scene objects sideways by different shares of one scroll value.
 */
#include "core/LobbyBG.h"

#include <string>

#include "engine/SceneObject.h"

namespace game {

void LobbyBG::Update() {
    for (std::size_t i = 0; i < m_MapLayers.size(); ++i) {
        if (m_MapLayers[i] == nullptr) continue;
        // With scroll value 100, layer 1 (0.8) goes to x 20 and layer 6 (0.01) to 99.
        m_MapLayers[i]->transform().localPosition.x = m_fCurMoveValue * (1 - m_LayerMoveMultiple[i]);
    }
}

LobbyBG* LobbyBG::BuildLayers(engine::SceneObject& object) {
    auto* background = object.AddComponent<LobbyBG>();
    for (int i = 0; i < kLayerCount; ++i)
        background->m_MapLayers[static_cast<std::size_t>(i)] = object.CreateChild("Layer" + std::to_string(i));
    return background;
}

}  // namespace game
