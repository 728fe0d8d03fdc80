#pragma once
// Test support: a runtime on a manual clock with renderers to place.

#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "widgets/FrameDriver.h"

namespace game::rendertest {

inline engine::Renderer* AddRenderer(engine::SceneObject& parent, const char* name, const char* sprite = "") {
    engine::SceneObject* object = parent.CreateChild(name);
    auto* renderer = object->AddComponent<engine::Renderer>();
    renderer->spriteName = sprite;
    return renderer;
}

}  // namespace game::rendertest
