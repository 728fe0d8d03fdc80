#pragma once
// The fixed render queue of RenderQueueController for a whole tree: when
// enabled, every renderer on the object and all its descendants, inactive ones
// included, gets the queue on its own material copy and sorting order 0.

#include "engine/Component.h"

namespace game {

class RenderQueueController2 : public engine::Component {
public:
    RenderQueueController2() = default;
    explicit RenderQueueController2(int renderQueue) : m_CurRenderQueue(renderQueue) {}

    int m_CurRenderQueue = 0;

    void OnEnable() override;
};

}  // namespace game
