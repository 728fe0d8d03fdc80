/*
 * Hands out damage numbers from a pool and steps them each frame. A number is enabled when picked
 * and frees itself once faded.
 */
#include "battle/DamageNumManager.h"

#include "engine/Runtime.h"

namespace game {

void DamageNumManager::Awake() {
    m_DamageNumList.reserve(kNumbersAhead);
    m_NumbersAhead.Build(kNumbersAhead);
}

DamageNum* DamageNumManager::CreateDamageNum(const AttackData& _Data, Heron& _Heron) {
    DamageNum* number = GetEmptyDamageNum();
    number->initialize(_Data, _Heron);
    return number;
}

DamageNum* DamageNumManager::GetEmptyDamageNum() {
    // The first free number wins. One freed by Clear may still be fading, and initialize then
    // overwrites its values and restarts its age.
    for (DamageNum& number : m_DamageNumList) {
        if (number.m_Enable) continue;
        number.Enable();
        return &number;
    }
    // Reached only when no number in the pool is free.
    DamageNum& number = m_DamageNumList.emplace_back(m_NumbersAhead.Take());
    number.Enable();
    return &number;
}

void DamageNumManager::Clear() {
    for (DamageNum& number : m_DamageNumList) number.Disable();
}

void DamageNumManager::Update() {
    const float dt = runtime().time().deltaTime;
    // A number faded out (alpha 0 or below) does not move: the call is skipped here.
    for (DamageNum& number : m_DamageNumList)
        if (!(number.m_Alpha <= 0)) number.Step(dt);
}

}  // namespace game
