/*
 * Pairs the pointer with a lifetime token; for null the token stays empty, hence expired.
 */
#include "widgets/ObjectRef.h"

#include "widgets/ObjectLifetime.h"
#include "engine/SceneObject.h"

namespace widgets {

ObjectRef::ObjectRef(engine::SceneObject* object) : m_object(object) {
    if (object != nullptr) m_token = ObjectLifetime::Of(*object).token();
}

}  // namespace widgets
