/*
 * Looks for an object's lifetime component before adding one, so repeated calls share a token.
 */
#include "widgets/ObjectLifetime.h"

#include "engine/SceneObject.h"

namespace widgets {

ObjectLifetime& ObjectLifetime::Of(engine::SceneObject& object) {
    if (auto* existing = object.GetComponent<ObjectLifetime>()) return *existing;
    return *object.AddComponent<ObjectLifetime>();
}

}  // namespace widgets
