#pragma once
// The battle map holder (registered as Main::m_BattleMapManager): the root
// that carries the battle camera and the spawn markers of the loaded raid map.

#include "battle/RaidPosition.h"
#include "engine/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

class RaidMapMarkers;

class BattleMapManager : public engine::Component {
public:
    bool m_InitGUI = false;
    engine::SceneObject* m_BattleMovingCameraRoot = nullptr;
    RaidPosition* m_RaidPosition = nullptr;  // not owned; cleared by BattleManager::Reset
    // The markers of the raid map loaded now, or null; kept by the map itself.
    RaidMapMarkers* m_LoadedRaidMap = nullptr;
    float m_fCurMoveValue = 0;

    void InitGUI() { m_InitGUI = true; }
    // Camera shakes are not shown.
    void ShockCamera(float /*_Strength*/) {}
    // Puts the camera root back on the ground line (y 0).
    void HitMoveEndEvent();
    // A battle reset: the registration is cleared, and a raid map that stays
    // loaded for the next battle (a map is not loaded again for a battle on
    // the same map) registers its markers once more.
    void ClearRaidPosition();

    GC_MESSAGES(engine::Component, engine::Method("InitGUI", &BattleMapManager::InitGUI),
                engine::Method("HitMoveEndEvent", &BattleMapManager::HitMoveEndEvent))
};

}  // namespace game
