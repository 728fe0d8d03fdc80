// Projectiles: a shot that lands at once, a multi-hit area shot and its
// volleys, a piercing shot, and the chain skill; the pool by resource name.

#include <gtest/gtest.h>

#include "BattleUnitScene.h"
#include "battle/ArrowManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

namespace game::battletest {
namespace {

class ArrowScene : public BattleUnitScene {
public:
    SkillTable& Row(int index) { return *tables.Find_SKT_Table(index); }
    AttackData Shot(Heron* master, Heron* target, int row, float strength) {
        AttackData data;
        data.m_MasterHeron = master;
        data.m_TargetHeron = target;
        data.m_fAttackStr = strength;
        data.m_pSKT = &Row(row);
        return data;
    }
    // The chain skill, taking two units of the other side within 2.
    void ChainOverTwo() {
        SkillTable& chain = Row(11);
        chain.m_isMultiTarget = 2;
        chain.m_MultiTargetType = 1;
        chain.m_MultiTargetRange = 2;
    }
    // Every unit stands still and does not attack: only the shots act.
    void Hold() {
        for (Heron* unit : battle->m_UnitList)
            if (unit->m_isUse) unit->SetState(HeronState::None);
    }
    void Frames(int count) {
        Hold();
        for (int i = 0; i < count; ++i) {
            clock.Advance(0.02);  // one fixed step a frame
            runtime.Step();
        }
    }
};

TEST(ArrowTest, AnAreaRowHitsAtLandingThenEveryIntervalAndTakesAtMostItsCount) {
    ArrowScene scene;
    SkillTable& area = scene.Row(BattleUnitScene::kArea);  // three units within 2, the other side
    area.m_AttackCnt = 3;
    area.m_fAttackInterval = 0.5f;
    area.m_ArrivePosType = 1;
    Heron* knight = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
    std::vector<Heron*> monsters;
    for (int i = 0; i < 4; ++i) monsters.push_back(scene.Unit(BattleUnitScene::kMonster, false, 0, 1 + 0.1f * i));
    scene.Hold();
    scene.kernel->m_ArrowManager->CreateArrow(scene.Shot(knight, monsters[0], BattleUnitScene::kArea, 10));
    // The first volley lands with the shot: three of the four, in pool order.
    EXPECT_DOUBLE_EQ(monsters[0]->m_CharStateValue.m_CurHP, 990);
    EXPECT_DOUBLE_EQ(monsters[2]->m_CharStateValue.m_CurHP, 990);
    EXPECT_DOUBLE_EQ(monsters[3]->m_CharStateValue.m_CurHP, 1000);
    scene.Frames(24);  // 0.48 s
    EXPECT_DOUBLE_EQ(monsters[0]->m_CharStateValue.m_CurHP, 990);
    scene.Frames(2);  // past 0.5 s
    EXPECT_DOUBLE_EQ(monsters[0]->m_CharStateValue.m_CurHP, 980);
    scene.Frames(30);
    EXPECT_DOUBLE_EQ(monsters[0]->m_CharStateValue.m_CurHP, 970);
    scene.Frames(30);
    EXPECT_DOUBLE_EQ(monsters[0]->m_CharStateValue.m_CurHP, 970);  // three hits in all
    EXPECT_EQ(scene.kernel->m_ArrowManager->InUseCount(), 0);      // released at once
}

TEST(ArrowTest, APiercingShotHitsEachUnitItPassesOnceUpToItsCount) {
    ArrowScene scene;
    SkillTable& pierce = scene.Row(BattleUnitScene::kArea);
    pierce.m_ArrivePosType = 4;  // EnemyEnd: front line + 2
    pierce.m_ArrowSpeed = 100;
    pierce.m_MultiTargetRange = 0.3f;
    Heron* knight = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
    std::vector<Heron*> monsters;
    for (float x : {0.8f, 1.2f, 1.6f, 2.0f}) monsters.push_back(scene.Unit(BattleUnitScene::kMonster, false, 0, x));
    scene.battle->m_fCurAllyFrontLine = 0;
    scene.Hold();
    scene.kernel->m_ArrowManager->CreateArrow(scene.Shot(knight, nullptr, BattleUnitScene::kArea, 10));
    scene.Frames(200);
    // Each of the first three it passes is hit once; the limit of three spares the fourth.
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(monsters[i]->m_CharStateValue.m_CurHP, 990) << i;
    EXPECT_DOUBLE_EQ(monsters[3]->m_CharStateValue.m_CurHP, 1000);
    EXPECT_EQ(scene.kernel->m_ArrowManager->InUseCount(), 0);
}

TEST(ArrowTest, TheChainSkillLaunchesAShotAtEachUnitAndDealsNothingItself) {
    ArrowScene scene;
    scene.ChainOverTwo();
    Heron* knight = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
    Heron* a = scene.Unit(BattleUnitScene::kMonster, false, 0, 1);
    Heron* b = scene.Unit(BattleUnitScene::kMonster, false, 0, 1.5f);
    scene.kernel->m_ArrowManager->CreateArrow(scene.Shot(knight, a, 11, 25));
    EXPECT_DOUBLE_EQ(a->m_CharStateValue.m_CurHP, 975);  // the row-4 shots land at once
    EXPECT_DOUBLE_EQ(b->m_CharStateValue.m_CurHP, 975);
    EXPECT_EQ(scene.kernel->m_ArrowManager->m_ArrowList.size(), 3u);
}

TEST(ArrowTest, ChainShotsArePlainShotsThatStealLifeAndLetABossGoOnCasting) {
    ArrowScene scene;
    scene.ChainOverTwo();
    Heron* knight = scene.Unit(BattleUnitScene::kKnight, true, 0, 0, 500,
                               {BattleUnitScene::LifeSteal20, -1, -1, -1, -1});
    Heron* boss = scene.Unit(BattleUnitScene::kBoss, false, 0, 1);
    Heron* monster = scene.Unit(BattleUnitScene::kMonster, false, 0, 1.5f);
    boss->m_CharStateValue.m_isEndLineBoss = true;
    scene.Hold();
    boss->m_isAttcking = true;
    boss->m_iCurSkillArrayIndex = 3;  // casting its skill
    AttackData skill = scene.Shot(knight, boss, 11, 50);
    skill.m_AttackType = AttackType::Skill;
    skill.m_isSkill = true;
    skill.m_isCritical = 1;
    skill.m_TotalDamage = 77;
    scene.kernel->m_ArrowManager->CreateArrow(skill);

    // Each row-4 shot hits for the strength and heals the knight 20 % of it.
    EXPECT_DOUBLE_EQ(boss->m_CharStateValue.m_CurHP, 950);
    EXPECT_DOUBLE_EQ(monster->m_CharStateValue.m_CurHP, 950);
    EXPECT_DOUBLE_EQ(knight->m_CharStateValue.m_CurHP, 520);
    EXPECT_EQ(boss->m_iCurSkillArrayIndex, 3);
    EXPECT_TRUE(boss->m_isAttcking);
    EXPECT_FALSE(boss->m_CancelSkill);

    const auto& pool = scene.kernel->m_ArrowManager->m_ArrowList;
    ASSERT_EQ(pool.size(), 3u);
    for (std::size_t i = 1; i < pool.size(); ++i) {
        const AttackData& shot = pool[i].m_pAttackData;
        EXPECT_EQ(shot.m_AttackType, AttackType::Normal) << i;
        EXPECT_FALSE(shot.m_isSkill) << i;
        EXPECT_EQ(shot.m_isCritical, 1) << i;
        EXPECT_FLOAT_EQ(shot.m_fAttackStr, 50) << i;
        EXPECT_EQ(shot.m_pSKT, scene.Skill(4)) << i;
        EXPECT_EQ(shot.m_MasterHeron, knight) << i;
        EXPECT_EQ(shot.m_TotalDamage, 0) << i;
    }
    EXPECT_EQ(pool[1].m_pAttackData.m_TargetHeron, boss);
    EXPECT_EQ(pool[2].m_pAttackData.m_TargetHeron, monster);
}

TEST(ArrowTest, ThePoolReusesAFreeShotOfTheSameResourceAndNamesEmptyOnesEmptyArrow) {
    ArrowScene scene;
    scene.runtime.resources().RegisterPrefab("arrow_fire", [](engine::SceneObject&) {});
    ArrowManager& arrows = *scene.kernel->m_ArrowManager;
    Arrow* plain = arrows.GetEmpty("");
    EXPECT_EQ(plain->m_ResourceName, ArrowManager::kEmptyArrow);
    plain->m_Enable = true;
    Arrow* fire = arrows.GetEmpty("arrow_fire");
    EXPECT_EQ(fire->m_ResourceName, "arrow_fire");
    fire->m_Enable = true;
    EXPECT_NE(arrows.GetEmpty("arrow_fire"), fire);
    fire->Disable();
    EXPECT_EQ(arrows.GetEmpty("arrow_fire"), fire);
    EXPECT_EQ(arrows.m_ArrowList.size(), 3u);
}

TEST(ArrowTest, AProjectileWithoutItsResourceFliesAsEmptyArrowAndStillHits) {
    engine::MemoryLogSink log;  // outlives the scene that writes to it
    ArrowScene scene;
    scene.runtime.log().AddSink(&log);
    ArrowManager& arrows = *scene.kernel->m_ArrowManager;
    // A free carrier is taken for a missing resource before a new one is made.
    Arrow* carrier = arrows.GetEmpty("");
    EXPECT_EQ(arrows.GetEmpty("arrow_missing"), carrier);
    carrier->m_Enable = true;
    Arrow* second = arrows.GetEmpty("arrow_missing");
    EXPECT_NE(second, carrier);
    EXPECT_EQ(second->m_ResourceName, ArrowManager::kEmptyArrow);

    scene.Row(BattleUnitScene::kBlow).m_ArrowEffectName = "arrow_missing";
    Heron* knight = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
    Heron* monster = scene.Unit(BattleUnitScene::kMonster, false, 0, 1);
    scene.Hold();
    Arrow* shot = arrows.CreateArrow(scene.Shot(knight, monster, BattleUnitScene::kBlow, 10));
    EXPECT_EQ(shot->m_ResourceName, ArrowManager::kEmptyArrow);
    EXPECT_DOUBLE_EQ(monster->m_CharStateValue.m_CurHP, 990);
    // The missing resource is said once, not for every shot.
    EXPECT_EQ(log.Count("arrow_missing"), 1u);
}

}  // namespace
}  // namespace game::battletest
