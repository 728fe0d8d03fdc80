/*
 * Returns the camera root to height 0 after a hit move, and forgets the raid position while
 * registering a loaded raid map.
 */
#include "battle/BattleMapManager.h"

#include "battle/RaidMapMarkers.h"
#include "engine/SceneObject.h"

namespace game {

void BattleMapManager::HitMoveEndEvent() {
    if (m_BattleMovingCameraRoot) m_BattleMovingCameraRoot->transform().localPosition.y = 0;
}

void BattleMapManager::ClearRaidPosition() {
    m_RaidPosition = nullptr;
    if (m_LoadedRaidMap != nullptr) m_LoadedRaidMap->Register();
}

}  // namespace game
