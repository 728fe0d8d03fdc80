/*
 * Tests optional text input and switches the renderers and box colliders of an object tree by
 * recursion through the children.
 */
#include "scene_scripts/BrioHelpFuncs.h"

#include "engine/BoxCollider.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace game {

bool BrioHelpFuncs::IsTextInputValid(const std::optional<std::string>& a_str) {
    return a_str.has_value() && !a_str->empty();
}

void BrioHelpFuncs::EnableGUI(engine::SceneObject* a_object, bool a_enable, bool a_renderOn) {
    if (a_object == nullptr) return;
    // a_renderOn matters for the first object only, because the recursion passes true: with false,
    // a parent keeps its renderer state while its children's renderers are switched.
    if (auto* renderer = a_object->GetComponent<engine::Renderer>(); renderer != nullptr && a_renderOn)
        renderer->SetEnabled(a_enable);
    if (auto* collider = a_object->GetComponent<engine::BoxCollider>()) collider->SetEnabled(a_enable);
    for (engine::SceneObject* child : a_object->children()) {
        if (child == nullptr) break;
        EnableGUI(child, a_enable, true);
    }
}

}  // namespace game
