/*
 * Places the layers of the battle background from the current scroll value on each update.
 */
#include "battle/BattleMap.h"

#include "battle/BattleManager.h"
#include "core/Main.h"
#include "engine/SceneObject.h"

namespace game {

void BattleMap::Start() {
    if (Main::m_BattleManager) m_BattleStageTrans = Main::m_BattleManager->m_StageRoot;
    gameObject().SetLayerRecursively("BattleGround");
}

void BattleMap::Update() {
    // At scroll 100 a layer with rate 1 stays at 0 and one with rate 0.2 moves to 80.
    for (int i = 0; i < kLayers; ++i)
        if (engine::SceneObject* layer = m_MapLayers[i])
            layer->transform().localPosition.x = m_fCurMoveValue * (1 - m_LayerMoveMultiple[i]);
}

}  // namespace game
