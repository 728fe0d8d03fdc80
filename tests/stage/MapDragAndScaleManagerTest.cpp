/*
 * Drives the world map with simulated touches and feeds collect answers to the window that owns
 * the mines, then reads the scene back. The touch tests share a fixture that runs a client until
 * the map's opening focus is over, because the map would otherwise move without a finger. Each
 * touch change is followed by a step, so a press and a move fall in different frames. The mine
 * tests build their own client, pass answer records straight to RES_getmineresource and count the
 * pictures that FarmDropItemManager has in use.
 */
#include "stage/MapDragAndScaleManager.h"

#include <gtest/gtest.h>

#include "battle/FarmDropItemManager.h"
#include "core/Main.h"
#include "data/GameTableManager.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "harness/ClientHarness.h"
#include "stage/MineSlot.h"
#include "stage/StageListWindow.h"
#include "stage/WorldMapWindow.h"
#include "ui/Vesk_MyPanelManager.h"

namespace game::stagetest {
namespace {

class MapDragAndScaleManagerTest : public ::testing::Test {
protected:
    // The order matters: the client steps first so that the windows exist, the panel is switched
    // on next, and only then can time pass for the manager's opening focus.
    void SetUp() override {
        client.Step(2);
        // The map is shown: its panel and the map manager under it are active.
        map().m_MainPanel->gameObject().SetActive(true);
        manager = map().gameObject().GetComponentInChildren<MapDragAndScaleManager>(true);
        ASSERT_NE(manager, nullptr);
        // Its first steps focus the map; the delay after creation then runs out.
        client.StepSeconds(0.3);
        // A focus still running would move the map too, and the distances measured below would no
        // longer be the finger's alone.
        ASSERT_FALSE(manager->m_FocusingTargetUpate);
    }
    WorldMapWindow& map() { return *Main::m_WorldMapWindow; }
    engine::Input& input() { return client.runtime().input(); }
    // Turns a screen point into world units, with z dropped. The tests subtract two such points to
    // get the distance the map should travel, whatever the camera's size. Without a camera the
    // screen point is returned unchanged.
    engine::Vector3 World(const engine::Vector3& screen) {
        const engine::Camera* camera = engine::Camera::Main(client.runtime());
        engine::Vector3 world = camera != nullptr ? camera->ScreenToWorldPoint(screen) : screen;
        world.z = 0;
        return world;
    }
    float Scale() const { return manager->m_ScaleCenter->transform().localScale.x; }

    harness::ClientHarness client;
    // Borrowed from the client's scene, so it is valid only while the client lives.
    MapDragAndScaleManager* manager = nullptr;
};

TEST_F(MapDragAndScaleManagerTest, OneFingerDragsTheMapWithoutLag) {
    const engine::Vector3 start = manager->m_MoveCenter->worldPosition();
    input().TouchDown(0, {100, 100, 0});
    client.Step();
    input().TouchMove(0, {160, 130, 0});
    client.Step();
    const engine::Vector3 moved = manager->m_MoveCenter->worldPosition();
    // The finger went 60 pixels right and 30 up; the map must cover the same distance in world
    // units within the one step after the move.
    const engine::Vector3 finger = World({160, 130, 0}) - World({100, 100, 0});
    EXPECT_NEAR(moved.x - start.x, finger.x, 1e-3f);
    EXPECT_NEAR(moved.y - start.y, finger.y, 1e-3f);
    // The first touch ends here, so that the next press of finger 0 begins a new drag and not a
    // jump of the old one.
    input().TouchUp(0, {160, 130, 0});
    client.Step();
    // While the stage list is open the map stays where it is.
    Main::m_StageListWindow->m_isVisible = true;
    input().TouchDown(0, {0, 0, 0});
    client.Step();
    input().TouchMove(0, {300, 300, 0});
    client.Step();
    EXPECT_NEAR(manager->m_MoveCenter->worldPosition().x, moved.x, 1e-3f);
    Main::m_StageListWindow->m_isVisible = false;
}

TEST_F(MapDragAndScaleManagerTest, APinchScalesBetweenOneAndFourAndAHalfAndHoldsTheDragBack) {
    // Guards the test's own premise: the fingers must end far enough apart in world units for the
    // scale to run into its upper limit.
    const float wide = World({100000, 0, 0}).x - World({0, 0, 0}).x;
    ASSERT_GT(wide, 10.0f);
    input().TouchDown(0, {0, 0, 0});
    input().TouchDown(1, {10, 0, 0});
    client.Step();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // The gap grows from 10 to 100000 pixels, far beyond the largest scale, so the result shows
    // the limit and not the ratio.
    input().TouchMove(1, {100000, 0, 0});
    client.Step();
    EXPECT_FLOAT_EQ(Scale(), MapDragAndScaleManager::kMaxScale);
    // Both fingers now share one point. The gap of 0 must end at the smallest scale, not at 0.
    input().TouchMove(1, {0, 0, 0});
    client.Step();
    EXPECT_FLOAT_EQ(Scale(), MapDragAndScaleManager::kMinScale);
    // Lifting one finger (its touch still counts in the frame it ends): the
    // other does not drag until the delay has run out, then the map follows.
    input().TouchUp(1, {0, 0, 0});
    const engine::Vector3 before = manager->m_MoveCenter->worldPosition();
    // Three moves in three frames, all swallowed by the delay.
    for (float x : {400.0f, 500.0f, 600.0f}) {
        input().TouchMove(0, {x, 0, 0});
        client.Step();
        EXPECT_NEAR(manager->m_MoveCenter->worldPosition().x, before.x, 1e-3f) << x;
    }
    input().TouchMove(0, {700, 0, 0});
    client.Step();
    // Only the last 100 pixels count, from 600 to 700. The movement held back during the delay is
    // not made up later, which would make the map jump.
    EXPECT_NEAR(manager->m_MoveCenter->worldPosition().x - before.x, World({700, 0, 0}).x - World({600, 0, 0}).x, 1e-3f);
}

TEST(WorldMapWindowMineTest, CollectingFliesOneDropPerTenUnitsFromTheMine) {
    harness::ClientHarness client;
    client.Step(2);
    // The answer names its material by number, here 109, and the row for it comes from these
    // tables.
    Main::m_GameTableManager->LoadGameTable(0);
    WorldMapWindow& map = *Main::m_WorldMapWindow;
    FarmDropItemManager& drops = *Main::m_FarmDropItemManager;
    MineSlot* slot = map.m_MineSlots[0];
    ASSERT_NE(slot, nullptr);
    slot->gameObject().transform().localPosition = {12, 34, 0};
    map.m_LastClickMineObj = &slot->gameObject();
    struct Case {
        int amount, flown;
    };
    // A huge amount flies no more pictures than the pool is meant to hold.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{25, 3}, Case{1000, 100},
                          Case{2000000000, WorldMapWindow::kMostMineDropPictures}}) {
        // Drops stay in use between answers, so without clearing, each count would include the
        // earlier cases.
        drops.Clear();
        // The fourth field is the material and the fifth the amount. Pictures are the amount
        // divided by ten, rounded up: 11 gives 2 and 25 gives 3.
        const std::string record = "0`0`5000.5`109`" + std::to_string(c.amount) + "`42&";
        EXPECT_EQ(map.RES_getmineresource("1", record), "1");
        EXPECT_EQ(drops.InUseCount(), c.flown) << c.amount;
    }
    ASSERT_FALSE(drops.m_EnemyDieDropItemList.empty());
    EXPECT_EQ(drops.m_EnemyDieDropItemList.front().m_DropItemType, DropItemType::FARM);
    EXPECT_NEAR(drops.m_EnemyDieDropItemList.front().m_WorldPosition.x, slot->gameObject().worldPosition().x, 1e-3f);
    // A material without a row flies nothing.
    drops.Clear();
    // An amount of 40 would fly four pictures if the material had a row. The answer is still
    // accepted with "1".
    EXPECT_EQ(map.RES_getmineresource("1", "0`0`5000.5`-77`40`42&"), "1");
    EXPECT_EQ(drops.InUseCount(), 0);
}

TEST(WorldMapWindowMineTest, EachCollectAnswerFliesItsDropsFromItsOwnMine) {
    harness::ClientHarness client;
    client.Step(2);
    Main::m_GameTableManager->LoadGameTable(0);
    WorldMapWindow& map = *Main::m_WorldMapWindow;
    FarmDropItemManager& drops = *Main::m_FarmDropItemManager;
    ASSERT_NE(map.m_MineSlots[0], nullptr);
    ASSERT_NE(map.m_MineSlots[1], nullptr);
    map.m_MineSlots[0]->gameObject().transform().localPosition = {12, 34, 0};
    map.m_MineSlots[1]->gameObject().transform().localPosition = {-50, 7, 0};
    // Mine 1 was clicked last, while mine 0's collect was on its way.
    map.m_LastClickMineObj = &map.m_MineSlots[1]->gameObject();
    for (int mine : {0, 1}) {
        drops.Clear();
        // The second field names the mine. An amount of 5 flies a single drop, so the front of the
        // list is the one to check.
        ASSERT_EQ(map.RES_getmineresource("1", "0`" + std::to_string(mine) + "`5000.5`109`5`42&"), "1");
        ASSERT_EQ(drops.InUseCount(), 1);
        // For mine 0 this fails if the start is taken from the last click, since that points at
        // mine 1, which stands elsewhere.
        EXPECT_NEAR(drops.m_EnemyDieDropItemList.front().m_WorldPosition.x,
                    map.m_MineSlots[static_cast<std::size_t>(mine)]->gameObject().worldPosition().x, 1e-3f)
            << mine;
    }
}

}  // namespace
}  // namespace game::stagetest
