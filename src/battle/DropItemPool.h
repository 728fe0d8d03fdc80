#pragma once
// The pool of drop pictures that both drop managers hold.  A free item is
// handed out in constant time from a queue of free items (filled in creation
// order when the pool is cleared); a new one is made only when every item is
// in use, and the pool never shrinks.  Stepped every frame.
//
// The two roots are where the pictures fly at the end of their life: FARM
// pictures to the bag root, WORLDMAP pictures to the world root (both made
// under the pool's object when the scene sets none).

#include <cstddef>
#include <deque>
#include <vector>

#include "battle/EnemyDieDropItem.h"
#include "engine/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

class DropItemPool : public engine::Component {
public:
    std::deque<EnemyDieDropItem> m_EnemyDieDropItemList;  // creation order
    engine::SceneObject* m_BagRoot = nullptr;
    engine::SceneObject* m_WorldRoot = nullptr;

    EnemyDieDropItem* CreateEnemyDieDropItem(DropItemType _Type, int _Value, const engine::Vector3& _WorldPosition);
    EnemyDieDropItem* GetEmptyEnemyDieDropItem();
    void Clear();
    int InUseCount() const;

    void Awake() override;
    void Update() override;

private:
    // The queue of free items: those from m_NextFree on are still to hand out.
    // A vector read from an index, so that queueing keeps its room.
    std::vector<EnemyDieDropItem*> m_FreeItems;
    std::size_t m_NextFree = 0;
};

}  // namespace game
