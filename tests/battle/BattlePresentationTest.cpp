// The small scene pieces that dress a battle: the effect packs placed toward
// the camera, the blinking eyes (which must never change a battle), the
// sorting-order fixer, the status list and the key-F skill tester.

#include <gtest/gtest.h>

#include "BattleKernelScene.h"
#include "BattleUnitScene.h"
#include "battle/ArrowManager.h"
#include "battle/BattleCameraManager.h"
#include "battle/EffectSortOrderController.h"
#include "battle/EyeClose.h"
#include "battle/OtherStateManager.h"
#include "battle/SkillTester.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace game::battletest {
namespace {

// A battle camera where the line stages pose it.
BattleCameraManager* PlaceBattleCamera(engine::Runtime& runtime) {
    engine::SceneObject* holder = runtime.CreateObject("Cameras");
    auto* cameras = holder->AddComponent<BattleCameraManager>();
    engine::SceneObject* camera = holder->CreateChild("BattleCamera");
    camera->transform().localPosition = {-1.98f, 0.86f, -2.79f};
    cameras->m_BattleCamera = camera->AddComponent<engine::Camera>();
    // Main's pointers are shared between scenes and BattleUnitScene's constructor resets the
    // registry, so this has to run after the scene is built.
    Main::m_BattleCameraManager = cameras;
    return cameras;
}

TEST(EffectPackTest, AnEffectIsPlacedTowardTheCameraByHowBigItsUnitIs) {
    struct Case {
        const char* name;
        int row;
        bool isAlly;
        StageType type;
        bool camera;
        // How far the pack moves along the line from unit to camera; the height part of that move
        // is dropped.
        float towardCamera;
        float height;
    };
    // The two monster rows differ in the fourth skill slot, empty for kMonster and filled for
    // kBoss, which sets 0.1 apart from 0.4; a Raid stage then takes the boss to 1.0.
    const Case cases[] = {
        {"a hero", BattleUnitScene::kKnight, true, StageType::Normal, true, 0.1f, 0.27f},
        {"a monster without a skill", BattleUnitScene::kMonster, false, StageType::Normal, true, 0.1f, 0.27f},
        {"a boss in a line battle", BattleUnitScene::kBoss, false, StageType::Normal, true, 0.4f, 0.4f},
        {"a boss in a single-boss battle", BattleUnitScene::kBoss, false, StageType::Raid, true, 1.0f, 0.4f},
        {"a hero with no battle camera", BattleUnitScene::kKnight, true, StageType::Normal, false, 0.0f, 0.27f},
    };
    for (const Case& c : cases) {
        BattleUnitScene scene;
        scene.stage.m_StageType = c.type;
        BattleCameraManager* cameras = c.camera ? PlaceBattleCamera(scene.runtime) : nullptr;
        Heron* unit = scene.Unit(c.row, c.isAlly, 0, 1.5f);
        // Off the line in z as well, so that the x and z parts of the move are both checked.
        unit->SetLocalPosition({1.5f, 0, 0.6f});
        engine::SceneObject& pack = *unit->m_HitEffectPack.m_PackObject;
        pack.transform().localPosition = {5, 5, 5};  // where an earlier effect left it
        unit->m_HitEffectPack.PlayEffect("Coin");

        const engine::Vector3 origin = unit->gameObject().worldPosition();
        const engine::Vector3 placed = pack.worldPosition();
        EXPECT_NEAR(placed.y - origin.y, c.height, 1e-4f) << c.name;
        // Without a camera there is no direction to move in, so only the height applies.
        engine::Vector3 expected{};
        if (cameras != nullptr) {
            // The direction is normalised with its height part still in it, so the move on the
            // ground is shorter than towardCamera: a direction of (0.6, 0.8, 0) times 1.0 moves
            // the pack 0.6 in x. The pack's y comes from the case's height alone.
            const engine::Vector3 toCamera =
                (cameras->m_BattleCamera->gameObject().worldPosition() - origin).Normalized() * c.towardCamera;
            expected = {toCamera.x, 0, toCamera.z};
        }
        EXPECT_NEAR(placed.x - origin.x, expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(placed.z - origin.z, expected.z, 1e-4f) << c.name;
        EXPECT_EQ(unit->m_HitEffectPack.Find("Coin")->m_PlayCount, 1) << c.name;
    }
}

TEST(HeronHPBarTest, TheBarStandsAboveItsRowsHeightAndShrinksInTheBossBattles) {
    struct Case {
        StageType type;
        int rowHeight;
        float scale;
    };
    // The row's height adds to a base of 60, so 35 puts the bar at 95 and 0 leaves it at 60, while
    // the scale follows the stage type.
    for (const Case& c : {Case{StageType::Normal, 0, 1}, Case{StageType::PVP, 35, 1}, Case{StageType::Raid, 10, 0.7f},
                          Case{StageType::Azit, 0, 0.7f}, Case{StageType::UnionRaid, 0, 0.5f},
                          Case{StageType::TestUnionBattle, 0, 0.5f}, Case{StageType::RandomRaid, 20, 0.5f}}) {
        BattleUnitScene scene;
        scene.stage.m_StageType = c.type;
        // Written before Unit(), because the bar must have its place by the time that call
        // returns; no frame is stepped afterwards.
        scene.tables.Find_CHT_Table(BattleUnitScene::kKnight)->m_HPBarHeight = c.rowHeight;
        Heron* unit = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
        const engine::Transform& bar = unit->m_HPBarObject->transform();
        EXPECT_FLOAT_EQ(bar.localPosition.y, static_cast<float>(c.rowHeight + 60)) << static_cast<int>(c.type);
        EXPECT_EQ(bar.localScale, (engine::Vector3{c.scale, c.scale, c.scale})) << static_cast<int>(c.type);
        // The position checked above is local to this root, so the bar moves with it.
        EXPECT_EQ(unit->m_HPBarObject->parent(), unit->m_HPBarRoot);
    }
}

TEST(EffectPackTest, AnUnknownNamePlaysNothingAndLeavesThePackWhereItIs) {
    BattleUnitScene scene;
    PlaceBattleCamera(scene.runtime);
    Heron* unit = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
    engine::SceneObject& pack = *unit->m_HitEffectPack.m_PackObject;
    // An uneven position, with a battle camera present, so that an attempt to place the pack would
    // show.
    pack.transform().localPosition = {0.3f, 0.2f, 0.1f};
    unit->m_HitEffectPack.PlayEffect("NoSuchEffect");
    EXPECT_EQ(unit->m_HitEffectPack.m_pCurOnEffect, nullptr);
    EXPECT_EQ(pack.transform().localPosition, (engine::Vector3{0.3f, 0.2f, 0.1f}));
}

// The eyes blink on the presentation stream all through a battle outside a
// room; a battle fought with another presentation stream is the same battle.
TEST(EyeCloseTest, BlinkingNeverChangesABattle) {
    // What one fight leaves behind. Frames, outcome and health must match between two runs;
    // closings only proves that the eyes did blink.
    struct Run {
        long frames = 0;
        BattleKernel::Outcome outcome = BattleKernel::Outcome::Idle;
        std::vector<double> health;
        int closings = 0;
    };
    // Each call builds its own scene and starts the same grant, so the presentation seed is the
    // one input that differs between the runs.
    auto fight = [](unsigned presentationSeed) {
        BattleKernelScene scene;
        // Seeded before the stage starts, so that draws made while it starts come from this seed
        // too.
        scene.runtime.presentationRandom().Seed(presentationSeed);
        scene.StartStage(scene.Grant(100, 100, {0, 0, 0, 0}));
        Run run;
        std::vector<bool> open;
        // The frame limit stops a battle that would never end; its outcome is then still Playing,
        // which the check on first.outcome rejects.
        while (scene.kernel->m_Outcome == BattleKernel::Outcome::Playing && run.frames < BattleKernelScene::kFrameLimit) {
            scene.Frame();
            ++run.frames;
            const auto& units = scene.kernel->m_BattleManager->m_UnitList;
            // A unit that joins during the fight starts as open, so closed eyes on its first frame
            // count as a closing. The states already recorded are kept.
            open.resize(units.size(), true);
            for (std::size_t i = 0; i < units.size(); ++i) {
                const bool now = units[i]->m_EyeClose->isEyeOpen();
                // Counts only the change from open to closed, so a blink lasting several frames is
                // one closing, and a dead unit adds none.
                if (open[i] && !now && !units[i]->isDie()) ++run.closings;
                open[i] = now;
            }
        }
        run.outcome = scene.kernel->m_Outcome;
        for (const Heron* unit : scene.kernel->m_BattleManager->m_UnitList)
            run.health.push_back(unit->m_CharStateValue.m_CurHP);
        return run;
    };
    const Run first = fight(2);
    const Run second = fight(991);
    EXPECT_NE(first.outcome, BattleKernel::Outcome::Playing);
    // Without a blink in both runs, the equal results below would prove nothing.
    EXPECT_GT(first.closings, 0);
    EXPECT_GT(second.closings, 0);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.outcome, second.outcome);
    // Compared exactly, with no tolerance, since a single game draw taken by the eyes could shift
    // the hits that follow.
    EXPECT_EQ(first.health, second.health);
}

TEST(EffectSortOrderControllerTest, EveryRendererBelowTakesTheOrderInactiveOnesToo) {
    engine::ManualClock clock;
    engine::Runtime runtime(clock);
    engine::SceneObject* effect = runtime.CreateObject("Effect");
    engine::SceneObject* spark = effect->CreateChild("Spark");
    engine::SceneObject* smoke = spark->CreateChild("Smoke");
    // Smoke is both a grandchild and inactive, so the search has to go below the first level and
    // must not skip inactive objects.
    smoke->SetActive(false);
    auto* sparkRenderer = spark->AddComponent<engine::Renderer>();
    auto* smokeRenderer = smoke->AddComponent<engine::Renderer>();
    // Not below the effect, so it must keep its order of 0.
    auto* outside = runtime.CreateObject("Other")->AddComponent<engine::Renderer>();
    auto* controller = effect->AddComponent<EffectSortOrderController>();
    // Set before Step(), which is where the controller hands the order down.
    controller->m_CurSortOrder = 42;
    runtime.Step();
    EXPECT_EQ(sparkRenderer->sortingOrder, 42);
    EXPECT_EQ(smokeRenderer->sortingOrder, 42);
    EXPECT_EQ(outside->sortingOrder, 0);
}

TEST(OtherStateManagerTest, EveryUnitCarriesAnEmptyStatusListThatRemoveAllStateEmpties) {
    BattleUnitScene scene;
    Heron* unit = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
    ASSERT_NE(unit->m_OtherStateManager, nullptr);
    EXPECT_TRUE(unit->m_OtherStateManager->m_OtherStateList.empty());
    // A new unit's list is empty, so an entry goes in by hand for RemoveAllState to remove.
    unit->m_OtherStateManager->m_OtherStateList.push_back(OtherState{OtherStateType::Slow});
    unit->m_OtherStateManager->RemoveAllState();
    EXPECT_TRUE(unit->m_OtherStateManager->m_OtherStateList.empty());
}

TEST(SkillTesterTest, ItsUnitsJoinTheBattleAndEachPressOfFFiresSkillNineOnce) {
    BattleUnitScene scene;
    // This skill is not among the rows the scene makes itself, and the arrow count below looks it
    // up.
    scene.AddSkill(SkillTester::kTestSkillIndex, 0, 0);
    ArrowManager& arrows = *scene.kernel->m_ArrowManager;
    Heron* master = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
    Heron* target = scene.Unit(BattleUnitScene::kMonster, false, 0, 2);
    Heron* spareTarget = scene.Unit(BattleUnitScene::kMonster, false, 0, 3);
    std::vector<Heron*> before = scene.battle->m_UnitList;
    // The test units stand outside the pool, as the scene places them.
    std::erase(scene.battle->m_UnitList, master);
    std::erase(scene.battle->m_UnitList, target);
    std::erase(scene.battle->m_UnitList, spareTarget);
    // Taken after the three units are removed, so the growth by 3 below is the tester's doing.
    const std::size_t poolSize = scene.battle->m_UnitList.size();
    auto* tester = scene.runtime.CreateObject("SkillTester")->AddComponent<SkillTester>();
    tester->m_TestMasterHeron = {master};
    // Both lists are filled before the first Step(), in which the tester adds the master and then
    // the targets. The second target is there to show that a shot goes to the first.
    tester->m_TestTargetHeron = {target, spareTarget};
    scene.runtime.Step();
    const auto& units = scene.battle->m_UnitList;
    ASSERT_EQ(units.size(), poolSize + 3);
    EXPECT_EQ(units[poolSize], master);
    EXPECT_EQ(units[poolSize + 1], target);
    EXPECT_EQ(units[poolSize + 2], spareTarget);

    // Matches skill, master and target, so arrows from the units' own attacks do not count, nor
    // would a shot at the spare target.
    auto firedAtTarget = [&] {
        int count = 0;
        for (const Arrow& arrow : arrows.m_ArrowList)
            if (arrow.m_pAttackData.m_pSKT == scene.Skill(SkillTester::kTestSkillIndex) &&
                arrow.m_pAttackData.m_MasterHeron == master && arrow.m_pAttackData.m_TargetHeron == target)
                ++count;
        return count;
    };
    // Joining the battle must not fire by itself.
    EXPECT_EQ(firedAtTarget(), 0);
    scene.runtime.input().PressKey(SkillTester::kFireKey);
    for (int frame = 0; frame < 5; ++frame) scene.runtime.Step();  // held down: one shot
    EXPECT_EQ(firedAtTarget(), 1);
    // The frame between this release and the next press lets the tester see the key up, so the
    // second press is a new one. The final count of 2 includes the first shot, which is still in
    // the arrow list.
    scene.runtime.input().ReleaseKey(SkillTester::kFireKey);
    scene.runtime.Step();
    scene.runtime.input().PressKey(SkillTester::kFireKey);
    scene.runtime.Step();
    EXPECT_EQ(firedAtTarget(), 2);
}

}  // namespace
}  // namespace game::battletest
