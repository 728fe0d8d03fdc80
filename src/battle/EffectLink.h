#pragma once
// Four effect templates placed with the battle scene (the result star burst,
// a monster's death, the player's respawn and an exploding enemy base).  The
// battle plays its effects through the units' effect packs, so nothing reads them.

#include "engine/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

class EffectLink : public engine::Component {
public:
    engine::SceneObject* m_StageResultStarExplotionEffect = nullptr;
    engine::SceneObject* m_InGameEnemyDieEffect = nullptr;
    engine::SceneObject* m_PlayerRespawnEffect = nullptr;
    engine::SceneObject* m_ExplotionEnemyBaseEffect = nullptr;
};

}  // namespace game
