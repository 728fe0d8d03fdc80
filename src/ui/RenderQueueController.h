#pragma once
// Puts the renderers of an effect or model at a fixed material render queue
// relative to the UI: when enabled, every renderer on the object and its active
// descendants gets the queue on its own material copy.

#include "engine/Component.h"

namespace game {

class RenderQueueController : public engine::Component {
public:
    RenderQueueController() = default;
    explicit RenderQueueController(int renderQueue) : m_CurRenderQueue(renderQueue) {}

    int m_CurRenderQueue = 0;

    void OnEnable() override;
};

}  // namespace game
