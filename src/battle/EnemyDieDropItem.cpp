/*
 * Runs a drop picture through its life: it is thrown up, falls, bounces and rests, and when its
 * time is up it either flies to a target or stays put. Enable comes first, then SetDropItem, then
 * Step each frame. FARM and WORLDMAP items free themselves after the flight, while the other types
 * wait for Disable from outside. m_FlightTime below 0 means that no flight is under way.
 */
#include "battle/EnemyDieDropItem.h"

#include <cmath>

#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "widgets/Easing.h"

namespace game {

void EnemyDieDropItem::Enable() {
    m_Enable = true;
    m_CoinMove = false;
    m_iGold = 0;
}

void EnemyDieDropItem::Disable() {
    m_Enable = false;
    m_SpriteShown = false;
    m_FlightTime = -1;
}

void EnemyDieDropItem::SetDropItem(DropItemType _Type, int _Value, const engine::Vector3& _WorldPosition,
                                   engine::Random& _Random) {
    m_WorldPosition = _WorldPosition;
    m_DropItemType = _Type;
    // Needs the type set just above to choose the throw, and must run before the switch because it
    // puts m_LifeTime at 5, which the cases raise to 6.
    Reset(_Random);
    switch (_Type) {
        case DropItemType::GOLD:
            m_LifeTime = 6;
            m_SpriteName = "item_44";
            m_iGold = _Value;
            break;
        case DropItemType::ITEM:
        case DropItemType::FARM:
        case DropItemType::WORLDMAP:
            m_LifeTime = 6;
            if (GameTableManager* tables = Main::m_GameTableManager)
                if (const MaterialItemTable* row = tables->Find_MIT_Table(_Value)) m_SpriteName = row->m_ItemImageFileName;
            break;
        case DropItemType::Ruby:
            m_LifeTime = 6;
            m_SpriteName = "ruby";
            break;
    }
}

void EnemyDieDropItem::Reset(engine::Random& _Random) {
    m_SpriteShown = false;
    m_SpriteLocalPosition = engine::Vector3{};
    // FARM pictures scatter to both sides; the others go toward positive x.
    if (m_DropItemType == DropItemType::FARM)
        m_vUpForce = engine::Vector3{_Random.Range(-7.3f, 7.3f), _Random.Range(12.0f, 13.0f), 0};
    else
        m_vUpForce = engine::Vector3{_Random.Range(3.2f, 10.3f), _Random.Range(10.2f, 14.3f), 0};
    m_DelayTime = 0;
    m_LifeTime = 5;
    m_SetActiveOnce = true;
    m_GroundHit = false;
    m_vTotalForce = engine::Vector3{};
    m_FlightTime = -1;
}

void EnemyDieDropItem::StartFlight(const engine::SceneObject* _Target) {
    m_FlightTime = 0;
    m_FlightFrom = SpriteWorldPosition();
    m_FlightTo = _Target != nullptr ? _Target->worldPosition() : engine::Vector3{};
}

// The picture flies in world space, ease-in quartic, and the item frees itself on arrival.
void EnemyDieDropItem::StepFlight(float _DeltaTime) {
    m_FlightTime += _DeltaTime;
    const float eased = widgets::Easing::Evaluate(widgets::Ease::InQuart, m_FlightTime / kFlightSeconds);
    // The path is worked out in world space, then the item's position is taken off because the
    // sprite is placed relative to it.
    m_SpriteLocalPosition = m_FlightFrom + (m_FlightTo - m_FlightFrom) * eased - m_WorldPosition;
    if (m_FlightTime >= kFlightSeconds) Disable();
}

void EnemyDieDropItem::Step(float _DeltaTime, const FlightTargets& _Targets) {
    if (!m_Enable) return;
    // Tested ahead of m_CoinMove, which is set in the same step that starts a flight; the other
    // way round the flight would never advance.
    if (m_FlightTime >= 0) {
        StepFlight(_DeltaTime);
        return;
    }
    if (m_CoinMove) return;
    m_DelayTime -= _DeltaTime;
    if (m_DelayTime > 0) return;
    m_LifeTime -= _DeltaTime;
    if (m_LifeTime < 0) {
        if (m_DropItemType == DropItemType::WORLDMAP) StartFlight(_Targets.world);
        if (m_DropItemType == DropItemType::FARM) StartFlight(_Targets.bag);
        m_CoinMove = true;
        return;
    }
    if (m_SetActiveOnce) {
        m_SetActiveOnce = false;
        m_SpriteShown = true;
    }
    switch (m_DropItemType) {
        case DropItemType::FARM:
            m_vUpForce.y -= 100 * _DeltaTime;
            // Halved per step whatever the frame time, so 7.3 becomes 3.65 and then 1.825.
            m_vUpForce.x = m_vUpForce.x / 2;
            break;
        case DropItemType::WORLDMAP:
            break;
        default:
            m_vUpForce.y -= 60 * _DeltaTime;
            // The sideways push stops at 0 instead of turning back.
            m_vUpForce.x = std::max(0.0f, m_vUpForce.x - 60 * _DeltaTime);
            break;
    }
    // Once the upward push is used up, m_vGavity alone changes the vertical speed.
    if (m_vUpForce.y < 0) m_vUpForce.y = 0;
    // The factor is 1 at 30 frames a second, so the force values are amounts per step at that
    // rate.
    m_vTotalForce += (m_vUpForce + m_vGavity) * (30 * _DeltaTime);
    const engine::Vector3 predicted = m_SpriteLocalPosition + m_vTotalForce * (30 * _DeltaTime);
    if (predicted.y < m_GroundPos) {
        // A landing at -8 turns into a rise at 4, and sideways motion ends for good.
        m_vTotalForce.y *= -0.5f;
        m_GroundHit = true;
        m_vTotalForce.x = 0;
        m_vTotalForce.z = 0;
    } else if (m_GroundHit) {
        m_vTotalForce.x = 0;
        m_vTotalForce.z = 0;
    }
    // Moves with the speed after the bounce, not to the predicted point. A speed of 0.1 or less,
    // or a predicted point within 1 of the ground, leaves the sprite where it is, which lets it
    // come to rest.
    if (std::fabs(m_vTotalForce.y) > 0.1f && std::fabs(predicted.y - m_GroundPos) > 1)
        m_SpriteLocalPosition += m_vTotalForce * (30 * _DeltaTime);
}

}  // namespace game
