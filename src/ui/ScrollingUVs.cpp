/*
 * Advances a running offset every frame, with or without a renderer, and writes it as the
 * material's horizontal texture offset.
 */
#include "ui/ScrollingUVs.h"

#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace game {

void ScrollingUVs::Update() {
    Offset += runtime().time().deltaTime * ScrollSpeed;
    if (auto* renderer = gameObject().GetComponent<engine::Renderer>())
        renderer->material().mainTextureOffset = engine::Vector2(Offset, 0);
}

}  // namespace game
