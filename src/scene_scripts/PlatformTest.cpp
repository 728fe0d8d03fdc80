/*
 * Destroys the whole object in Awake, so m_isiOS must be set before then.
 */
#include "scene_scripts/PlatformTest.h"

#include "engine/SceneObject.h"

namespace game {

void PlatformTest::Awake() {
    if (m_isiOS) gameObject().Destroy();
}

}  // namespace game
