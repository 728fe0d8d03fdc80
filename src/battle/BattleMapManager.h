#pragma once
// The battle map holder (registered as Main::m_BattleMapManager): the root
// that carries the battle camera and the spawn markers of the loaded raid map.

#include "battle/RaidPosition.h"
#include "engine/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

class BattleMapManager : public engine::Component {
public:
    bool m_InitGUI = false;
    engine::SceneObject* m_BattleMovingCameraRoot = nullptr;
    RaidPosition* m_RaidPosition = nullptr;  // not owned; cleared by BattleManager::Reset
    float m_fCurMoveValue = 0;

    void InitGUI() { m_InitGUI = true; }
    // Camera shakes are not shown.
    void ShockCamera(float /*_Strength*/) {}
    // Puts the camera root back on the ground line (y 0).
    void HitMoveEndEvent();

    GC_MESSAGES(engine::Component, engine::Method("InitGUI", &BattleMapManager::InitGUI),
                engine::Method("HitMoveEndEvent", &BattleMapManager::HitMoveEndEvent))
};

}  // namespace game
