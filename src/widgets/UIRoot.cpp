/*
 * Walks up from an object through its parents to the closest UIRoot, the object itself included.
 */
#include "widgets/UIRoot.h"

#include "engine/SceneObject.h"

namespace widgets {

UIRoot* UIRoot::FindNearest(const engine::SceneObject& object) {
    for (const engine::SceneObject* at = &object; at != nullptr; at = at->parent())
        if (auto* root = at->GetComponent<UIRoot>()) return root;
    return nullptr;
}

}  // namespace widgets
