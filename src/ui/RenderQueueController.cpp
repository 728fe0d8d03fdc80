/*
 * Sets a fixed material queue at each enabling; a child activated later is reached only at the
 * next one.
 */
#include "ui/RenderQueueController.h"

#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace game {

void RenderQueueController::OnEnable() {
    for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(false))
        renderer->material().renderQueue = m_CurRenderQueue;
}

}  // namespace game
