#pragma once
// One status effect on a battle unit.  The battle adds none; the kinds are
// kept so that a unit's status list has its full vocabulary.

namespace game {

enum class OtherStateType { Poisoning = 0, haste = 1, Slow = 2, God = 3, BreakShild = 4 };

struct OtherState {
    OtherStateType m_StateType = OtherStateType::Poisoning;
};

}  // namespace game
