#include "battle/DropItemPool.h"

#include "engine/Runtime.h"

namespace game {

EnemyDieDropItem* DropItemPool::CreateEnemyDieDropItem(DropItemType _Type, int _Value,
                                                       const engine::Vector3& _WorldPosition) {
    EnemyDieDropItem* item = GetEmptyEnemyDieDropItem();
    item->SetDropItem(_Type, _Value, _WorldPosition, runtime().presentationRandom());
    return item;
}

EnemyDieDropItem* DropItemPool::GetEmptyEnemyDieDropItem() {
    for (EnemyDieDropItem& item : m_EnemyDieDropItemList) {
        if (item.m_Enable) continue;
        item.Enable();
        return &item;
    }
    EnemyDieDropItem& item = m_EnemyDieDropItemList.emplace_back();
    item.m_SpriteName.reserve(24);
    item.Enable();
    return &item;
}

void DropItemPool::Clear() {
    for (EnemyDieDropItem& item : m_EnemyDieDropItemList) item.Disable();
}

int DropItemPool::InUseCount() const {
    int count = 0;
    for (const EnemyDieDropItem& item : m_EnemyDieDropItemList)
        if (item.m_Enable) ++count;
    return count;
}

void DropItemPool::Update() {
    const float dt = runtime().time().deltaTime;
    for (EnemyDieDropItem& item : m_EnemyDieDropItemList) item.Step(dt);
}

}  // namespace game
