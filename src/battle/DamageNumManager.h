#pragma once
// The damage-number pool (registered as Main::m_DamageNumManager): numbers are
// reused in creation order and never destroyed, so the pool settles at the
// largest number alive at once.

#include <boost/container/stable_vector.hpp>
#include <cstddef>

#include "battle/BuiltAhead.h"
#include "battle/DamageNum.h"
#include "engine/Component.h"

namespace game {

class DamageNumManager : public engine::Component {
public:
    // Numbers shown at once in a room (a stage of the sample tables reaches
    // ten), with a margin: the pool's room and the numbers built ahead of it,
    // so a battle that shows more at once than any before allocates nothing.
    static constexpr std::size_t kNumbersAhead = 32;

    // The pool, creation order; a number stays where it is as the pool grows.
    boost::container::stable_vector<DamageNum> m_DamageNumList;

    void Awake() override;

    DamageNum* CreateDamageNum(const AttackData& _Data, Heron& _Heron);
    DamageNum* GetEmptyDamageNum();
    // Marks every number free, without hiding it or stopping its motion.
    void Clear();

    void Update() override;

private:
    BuiltAhead<DamageNum> m_NumbersAhead;  // not yet in the pool
};

}  // namespace game
