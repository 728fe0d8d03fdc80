#pragma once
// The pool of drop pictures that both drop managers hold: items are handed
// out in creation order, a new one is made only when every item is in use,
// and the pool never shrinks.  Stepped every frame.

#include <deque>

#include "battle/EnemyDieDropItem.h"
#include "engine/Component.h"

namespace game {

class DropItemPool : public engine::Component {
public:
    std::deque<EnemyDieDropItem> m_EnemyDieDropItemList;

    EnemyDieDropItem* CreateEnemyDieDropItem(DropItemType _Type, int _Value, const engine::Vector3& _WorldPosition);
    EnemyDieDropItem* GetEmptyEnemyDieDropItem();
    void Clear();
    int InUseCount() const;

    void Update() override;
};

}  // namespace game
