#include "ui/NPCTalkSortOrderController.h"

#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace game {

void NPCTalkSortOrderController::Awake() {
    if (m_AwakeUpdate) UpdateWindow();
}

void NPCTalkSortOrderController::UpdateWindow() {
    // A renderer that shows a sprite is a sprite renderer.
    for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true))
        if (!renderer->spriteName.empty()) renderer->sortingOrder += m_CurSortOrder;
}

}  // namespace game
