#pragma once
// One pooled drop picture: it pops out of a spot, bounces on an invisible
// floor for its life time and then rests (battle kinds) or flies to its
// counter in 0.5 s and frees itself (FARM, WORLDMAP).  Its launch push is a
// presentation draw.

#include <string>

#include "battle/BattleEnums.h"
#include "engine/Math.h"

namespace engine {
class Random;
class SceneObject;
}  // namespace engine

namespace game {

class EnemyDieDropItem {
public:
    static constexpr float kFlightSeconds = 0.5f;

    // The objects the end-of-life flights go to.  A flight reads its target's
    // world position when it starts (the origin without an object): most
    // frames start no flight and read nothing.
    struct FlightTargets {
        const engine::SceneObject* bag = nullptr;    // FARM
        const engine::SceneObject* world = nullptr;  // WORLDMAP
    };

    bool m_Enable = false;
    engine::Vector3 m_WorldPosition;       // where the item was placed
    engine::Vector3 m_SpriteLocalPosition;  // the picture, moving in the item's space
    bool m_SpriteShown = false;
    std::string m_SpriteName;
    engine::Vector3 m_vUpForce;
    float m_DelayTime = 0;
    float m_LifeTime = 5;
    engine::Vector3 m_vGavity{0, -1, 0};
    float m_GroundPos = -10;
    engine::Vector3 m_vTotalForce;
    bool m_SetActiveOnce = true;
    DropItemType m_DropItemType = DropItemType::GOLD;
    int m_iGold = 0;
    bool m_CoinMove = false;
    bool m_GroundHit = false;
    float m_FlightTime = -1;  // seconds into the flight to the counter; below 0: none
    engine::Vector3 m_FlightFrom;  // the picture's world position when the flight started
    engine::Vector3 m_FlightTo;

    void Enable();
    void Disable();
    void SetDropItem(DropItemType _Type, int _Value, const engine::Vector3& _WorldPosition, engine::Random& _Random);
    void Reset(engine::Random& _Random);
    void Step(float _DeltaTime, const FlightTargets& _Targets);
    // The picture's place in the world (the item itself stays where it was placed).
    engine::Vector3 SpriteWorldPosition() const { return m_WorldPosition + m_SpriteLocalPosition; }

private:
    void StartFlight(const engine::SceneObject* _Target);
    void StepFlight(float _DeltaTime);
};

}  // namespace game
