/*
 * Sets a fixed queue and sorting order at each enabling, so inactive children already have them
 * when they are activated later.
 */
#include "ui/RenderQueueController2.h"

#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace game {

void RenderQueueController2::OnEnable() {
    for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->material().renderQueue = m_CurRenderQueue;
        renderer->sortingOrder = 0;
    }
}

}  // namespace game
