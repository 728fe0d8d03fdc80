// Drop pictures: the farm and map kinds fly to their root over half a second
// and free their slot; freed and cleared slots are handed out again.

#include <gtest/gtest.h>

#include "BattleUnitScene.h"
#include "battle/EnemyDieDropItemManager.h"
#include "engine/SceneObject.h"

namespace game::battletest {
namespace {

TEST(DropItemPoolTest, AFarmPictureFliesToTheBagRootInHalfASecondAndFreesItsSlot) {
    BattleUnitScene scene;
    DropItemPool& pool = *scene.kernel->m_EnemyDieDropItemManager;
    ASSERT_NE(pool.m_BagRoot, nullptr);
    pool.m_BagRoot->SetWorldPosition(engine::Vector3{40, 30, 0});
    EnemyDieDropItem* item = pool.CreateEnemyDieDropItem(DropItemType::FARM, 5, engine::Vector3{1, 0, 0});
    EnemyDieDropItem* resting = pool.CreateEnemyDieDropItem(DropItemType::ITEM, 5, engine::Vector3{1, 0, 0});
    const engine::Vector3 target = pool.m_BagRoot->worldPosition();
    // Six seconds of bouncing, then the flight starts.
    while (item->m_FlightTime < 0) {
        scene.clock.Advance(0.02);
        scene.runtime.Step();
    }
    const engine::Vector3 start = item->m_FlightFrom;
    float lastDistance = engine::Vector3::Distance(start, target);
    int flightFrames = 0;
    while (item->m_Enable) {
        scene.clock.Advance(0.02);
        scene.runtime.Step();
        ++flightFrames;
        if (!item->m_Enable) break;
        const float distance = engine::Vector3::Distance(item->SpriteWorldPosition(), target);
        EXPECT_LE(distance, lastDistance + 1e-4f) << flightFrames;
        lastDistance = distance;
    }
    EXPECT_LT(lastDistance, engine::Vector3::Distance(start, target));
    EXPECT_NEAR(flightFrames * 0.02, EnemyDieDropItem::kFlightSeconds, 0.021);
    EXPECT_NEAR(engine::Vector3::Distance(item->SpriteWorldPosition(), target), 0, 1e-3f);
    // The battle kind rests where it lies and keeps its slot.
    EXPECT_TRUE(resting->m_Enable);
    EXPECT_EQ(pool.CreateEnemyDieDropItem(DropItemType::ITEM, 5, engine::Vector3{}), item);
    pool.Clear();
    EXPECT_EQ(pool.InUseCount(), 0);
    EXPECT_EQ(pool.CreateEnemyDieDropItem(DropItemType::ITEM, 5, engine::Vector3{}), item);
    EXPECT_EQ(pool.CreateEnemyDieDropItem(DropItemType::ITEM, 5, engine::Vector3{}), resting);
    EXPECT_EQ(pool.m_EnemyDieDropItemList.size(), 2u);
}

}  // namespace
}  // namespace game::battletest
