#pragma once
// The damage-number pool (registered as Main::m_DamageNumManager): numbers are
// reused in creation order and never destroyed, so the pool settles at the
// largest number alive at once.

#include <deque>

#include "battle/DamageNum.h"
#include "engine/Component.h"

namespace game {

class DamageNumManager : public engine::Component {
public:
    std::deque<DamageNum> m_DamageNumList;

    DamageNum* CreateDamageNum(const AttackData& _Data, Heron& _Heron);
    DamageNum* GetEmptyDamageNum();
    // Marks every number free, without hiding it or stopping its motion.
    void Clear();

    void Update() override;
};

}  // namespace game
