#include "battle/BattleMapManager.h"

#include "engine/SceneObject.h"

namespace game {

void BattleMapManager::HitMoveEndEvent() {
    if (m_BattleMovingCameraRoot) m_BattleMovingCameraRoot->transform().localPosition.y = 0;
}

}  // namespace game
