/*
 * Passes the animator's events on to the parent unit; without a parent each event is dropped, and
 * the end of damage counts as the end of an attack.
 */
#include "battle/HeronAniEventTrigger.h"

#include "battle/Heron.h"

namespace game {

void HeronAniEventTrigger::AttackEvent() {
    if (m_ParentHeron) m_ParentHeron->AttackEvent();
}

void HeronAniEventTrigger::AttackEndEvent() {
    if (m_ParentHeron) m_ParentHeron->AttackEndEvent();
}

void HeronAniEventTrigger::DamageEndEvent() {
    if (m_ParentHeron) m_ParentHeron->AttackEndEvent();
}

void HeronAniEventTrigger::HitMoveEndEvent() {
    if (m_ParentHeron) m_ParentHeron->HitMoveEndEvent();
}

}  // namespace game
