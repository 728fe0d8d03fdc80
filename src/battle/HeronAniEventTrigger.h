#pragma once
// The receiver of a unit model's animation events, on the object that carries
// the model's animator: "AttackEvent" is the hit moment, "AttackEndEvent" and
// "DamageEndEvent" end the attack, "HitMoveEndEvent" changes nothing.

#include "engine/Component.h"

namespace game {

class Heron;

class HeronAniEventTrigger : public engine::Component {
public:
    Heron* m_ParentHeron = nullptr;

    void SetParentHeron(Heron* _Heron) { m_ParentHeron = _Heron; }
    void AttackEvent();
    void AttackEndEvent();
    void DamageEndEvent();
    void HitMoveEndEvent();

    GC_MESSAGES(engine::Component, engine::Method("AttackEvent", &HeronAniEventTrigger::AttackEvent),
                engine::Method("AttackEndEvent", &HeronAniEventTrigger::AttackEndEvent),
                engine::Method("DamageEndEvent", &HeronAniEventTrigger::DamageEndEvent),
                engine::Method("HitMoveEndEvent", &HeronAniEventTrigger::HitMoveEndEvent))
};

}  // namespace game
