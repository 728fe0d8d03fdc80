/*
 * Writes the order once to the renderers that exist at Start; renderers added later, or a later
 * change of m_CurSortOrder, are not picked up.
 */
#include "battle/EffectSortOrderController.h"

#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace game {

void EffectSortOrderController::Start() {
    for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true))
        renderer->sortingOrder = m_CurSortOrder;
}

}  // namespace game
