#pragma once
// A guided missile of the unit templates: its fields are laid out with the
// scene, and it has no behaviour of its own (every attack of the battle
// leaves as an Arrow).

#include "battle/EffectPack.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Renderer;
class SceneObject;
}  // namespace engine
namespace widgets {
class Slider;
}

namespace game {

class Missile : public engine::Component {
public:
    bool m_Enable = false;
    engine::SceneObject* MissileObj = nullptr;
    engine::Renderer* m_MissileSprite = nullptr;
    bool m_isDie = true;
    float m_fDieTime = 0;
    bool m_isActive = false;
    engine::SceneObject* m_ThisTrans = nullptr;
    widgets::Slider* m_HPBar = nullptr;
    float m_fMoveSpeed = 0;
    engine::Vector3 m_DummyPos;
    engine::Vector3 m_vTargetDummyDir;
    engine::Vector3 m_vTargetDummyRightDir;
    engine::Vector3 m_vTargetPos;
    engine::Vector3 m_vOldPos;
    EffectPack m_EffectPack;
    float m_fAngle = 0;
};

}  // namespace game
