#include "battle/DropItemPool.h"

#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace game {

void DropItemPool::Awake() {
    if (m_BagRoot == nullptr) m_BagRoot = gameObject().CreateChild("BagRoot");
    if (m_WorldRoot == nullptr) m_WorldRoot = gameObject().CreateChild("WorldRoot");
}

EnemyDieDropItem* DropItemPool::CreateEnemyDieDropItem(DropItemType _Type, int _Value,
                                                       const engine::Vector3& _WorldPosition) {
    EnemyDieDropItem* item = GetEmptyEnemyDieDropItem();
    item->SetDropItem(_Type, _Value, _WorldPosition, runtime().presentationRandom());
    return item;
}

EnemyDieDropItem* DropItemPool::GetEmptyEnemyDieDropItem() {
    while (m_NextFree < m_FreeItems.size()) {
        EnemyDieDropItem* item = m_FreeItems[m_NextFree++];
        if (item->m_Enable) continue;  // taken again by hand since it was freed
        item->Enable();
        return item;
    }
    EnemyDieDropItem& item = m_EnemyDieDropItemList.emplace_back();
    item.m_SpriteName.reserve(24);
    item.Enable();
    return &item;
}

void DropItemPool::Clear() {
    // The handed-out front of the queue goes; the items still free stay first.
    m_FreeItems.erase(m_FreeItems.begin(), m_FreeItems.begin() + static_cast<std::ptrdiff_t>(m_NextFree));
    m_NextFree = 0;
    for (EnemyDieDropItem& item : m_EnemyDieDropItemList) {
        if (!item.m_Enable) continue;
        item.Disable();
        m_FreeItems.push_back(&item);
    }
}

int DropItemPool::InUseCount() const {
    int count = 0;
    for (const EnemyDieDropItem& item : m_EnemyDieDropItemList)
        if (item.m_Enable) ++count;
    return count;
}

void DropItemPool::Update() {
    const float dt = runtime().time().deltaTime;
    // Nothing an item does moves the roots, so a flight that starts in this
    // loop reads where they stand at the frame.
    const EnemyDieDropItem::FlightTargets targets{m_BagRoot, m_WorldRoot};
    for (EnemyDieDropItem& item : m_EnemyDieDropItemList) {
        if (!item.m_Enable) continue;
        item.Step(dt, targets);
        if (!item.m_Enable) m_FreeItems.push_back(&item);  // its flight ended
    }
}

}  // namespace game
