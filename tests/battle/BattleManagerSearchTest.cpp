// Target search: the enemy in reach (group-weighted, pool order on ties), the
// most wounded ally, multi-target counts and the units caught by an area hit.

#include <gtest/gtest.h>

#include "BattleUnitScene.h"
#include "battle/AttackData.h"

namespace game::battletest {
namespace {

// The score is distance times group number, so every group 0 unit scores 0 and distance decides
// only whether a unit is in reach. With A at 5, B at 3 and a range of 6 both score 0, and A wins
// as the first in the pool.
TEST(BattleManagerSearchTest, NearSearchTakesTheFirstInReachOfGroupZeroNotTheNearest) {
    struct Case {
        const char* name;
        float range;
        bool isSkill;
        float xA, xB;  // enemies A then B in pool order
        int expected;  // 0 A, 1 B, -1 none
    };
    const Case cases[] = {
        {"both in reach: the first in pool order", 6, false, 5, 3, 0},
        {"A out of reach", 4, false, 5, 3, 1},
        {"none in reach", 2, false, 5, 3, -1},
        {"exactly at reach counts", 5, false, 5, 7, 0},
        {"an ally's skill reaches three times as far", 2, true, 6, 6.5f, 0},
    };
    for (const Case& c : cases) {
        BattleUnitScene scene;
        Heron* knight = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
        // Unit() sets a range of 6, so the case's own range must be written after that call. In
        // the skill case 2 becomes 2 * 3 = 6, which just takes in A at 6 and leaves out B at 6.5.
        knight->m_CharStateValue.m_CurAttackRange = c.range;
        Heron* a = scene.Unit(BattleUnitScene::kMonster, false, 0, c.xA);
        Heron* b = scene.Unit(BattleUnitScene::kMonster, false, 0, c.xB);
        Heron* expected = c.expected == 0 ? a : c.expected == 1 ? b : nullptr;
        EXPECT_EQ(scene.battle->SearchNearTarget(*knight, c.isSkill), expected) << c.name;
    }
}

TEST(BattleManagerSearchTest, EnemySkillReachIsNotWidened) {
    BattleUnitScene scene;
    Heron* boss = scene.Unit(BattleUnitScene::kBoss, false, 0, 0);
    boss->m_CharStateValue.m_CurAttackRange = 2;
    // At 3 the knight is outside the plain range of 2 but inside 2 * 3 = 6, so a widened reach
    // would find it; the null shows that an enemy's skill gets none.
    scene.Unit(BattleUnitScene::kKnight, true, 0, 3);
    EXPECT_EQ(scene.battle->SerchTarget(SearchTargetType::Near, *boss, true), nullptr);
}

TEST(BattleManagerSearchTest, HigherGroupsScoreByDistanceTimesGroupAndFartherInAzitStages) {
    {
        // Conquest war: group 0 at distance 4 beats group 1 at distance 1 (every group-0 unit scores 0).
        BattleUnitScene scene;
        scene.stage.m_StageType = StageType::RandomRaid;
        Heron* boss = scene.Unit(BattleUnitScene::kBoss, false, 0, 0);
        boss->m_CharStateValue.m_CurAttackRange = 10;
        scene.Unit(BattleUnitScene::kKnight, true, 1, 1);
        Heron* own = scene.Unit(BattleUnitScene::kKnight, true, 0, 4);
        EXPECT_EQ(scene.battle->SearchNearTarget(*boss, false), own);
    }
    {
        // Azit-type stage: groups 1 (distance 3) and 2 (distance 1) reach as 3 and 2 and score 3 and 4.
        BattleUnitScene scene;
        scene.stage.m_StageType = StageType::Azit;
        Heron* boss = scene.Unit(BattleUnitScene::kBoss, false, 0, 0);
        boss->m_CharStateValue.m_CurAttackRange = 10;
        // The distances are chosen so that both multiplications matter. By plain distance the
        // other knight wins, 1 against 3, and with one multiplication it still wins, 2 against 3;
        // only 1 * 2 * 2 = 4 loses to 3 * 1 * 1 = 3.
        Heron* first = scene.Unit(BattleUnitScene::kKnight, true, 1, 3);
        scene.Unit(BattleUnitScene::kKnight, true, 2, 1);
        EXPECT_EQ(scene.battle->SearchNearTarget(*boss, false), first);
    }
}

TEST(BattleManagerSearchTest, WeakAllySearchFindsTheMostWoundedOfTheOwnGroupInReach) {
    BattleUnitScene scene;
    Heron* healer = scene.Unit(BattleUnitScene::kHealer, true, 0, 0);
    Heron* full = scene.Unit(BattleUnitScene::kKnight, true, 0, 1);
    EXPECT_EQ(scene.battle->SearchWeekAllyTarget(*healer, false), nullptr);  // all at full health
    healer->m_CharStateValue.m_CurHP = 500;
    EXPECT_EQ(scene.battle->SearchWeekAllyTarget(*healer, false), healer);  // itself
    // Despite its name, full is now the most wounded, with 300 of 1000 against the healer's 500.
    full->m_CharStateValue.m_CurHP = 300;
    EXPECT_EQ(scene.battle->SearchWeekAllyTarget(*healer, false), full);
    scene.Unit(BattleUnitScene::kKnight, true, 1, 1, 100);  // another group: never healed
    // At 9 this unit is outside the range of 6 that Unit() sets, yet inside the skill's 6 * 3 =
    // 18, so its 100 health wins only in the skill search.
    Heron* far = scene.Unit(BattleUnitScene::kKnight, true, 0, 9, 100);  // out of reach
    EXPECT_EQ(scene.battle->SearchWeekAllyTarget(*healer, false), full);
    EXPECT_EQ(scene.battle->SearchWeekAllyTarget(*healer, true), far);  // a skill reaches 18
    Heron* empty = scene.Unit(BattleUnitScene::kKnight, true, 0, 1, 0);
    empty->m_CharStateValue.m_BuffDefaultHP = 0;  // no full health: never chosen, no fault
    EXPECT_NE(scene.battle->SearchWeekAllyTarget(*healer, true), empty);
}

TEST(BattleManagerSearchTest, LowHealthIsBelowAFifth) {
    BattleUnitScene scene;
    // Full health is 1000 here, so 200 is exactly a fifth and not low yet, while 199 is.
    Heron* unit = scene.Unit(BattleUnitScene::kKnight, true, 0, 0, 200);
    EXPECT_FALSE(scene.battle->isExistLowHPChar(true, 0));
    unit->m_CharStateValue.m_CurHP = 199;
    EXPECT_TRUE(scene.battle->isExistLowHPChar(true, 0));
    EXPECT_FALSE(scene.battle->isExistLowHPChar(true, 1));
}

TEST(BattleManagerSearchTest, MultiTargetCountsAndAreaHitsFollowTheSideFilter) {
    BattleUnitScene scene;
    // Distance is measured from one step ahead of this front line, not from the knight, so the
    // line is fixed by hand to make the counts predictable.
    scene.battle->m_fCurAllyFrontLine = 0;
    Heron* knight = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
    knight->m_CharStateValue.m_CurAttackRange = 2;
    scene.Unit(BattleUnitScene::kMonster, false, 0, 2.5f);  // |2.5 - (0 + 1)| = 1.5: counts
    scene.Unit(BattleUnitScene::kMonster, false, 0, 3.5f);  // 2.5 > 2: does not
    scene.Unit(BattleUnitScene::kMonster, false, 0, 700);   // beyond 600
    // A copy, so that changing the target type below leaves the scene's table alone.
    SkillTable row = *scene.Skill(BattleUnitScene::kArea);
    struct Case {
        int multiTargetType;
        StageType type;
        int count;
    };
    const Case cases[] = {{1, StageType::Normal, 1}, {0, StageType::Normal, 1}, {2, StageType::Normal, 2},
                          {1, StageType::Raid, 2}};
    for (const Case& c : cases) {
        row.m_MultiTargetType = c.multiTargetType;
        scene.stage.m_StageType = c.type;
        EXPECT_EQ(scene.battle->GetMultiSkillTargetInEnemyCnt(*knight, row), c.count) << c.multiTargetType;
    }
    scene.stage.m_StageType = StageType::Normal;
    AttackData data;
    data.m_MasterHeron = knight;
    row.m_MultiTargetType = 2;
    data.m_pSKT = &row;
    // The knight is 1.5 from the landing point, and the monsters at 2.5 and 3.5 are 1 and 2 from
    // it, so a unit exactly at the range is caught.
    const std::vector<Heron*> caught = scene.battle->GetArrowNearUnits(data, engine::Vector3{1.5f, 0, 0});
    ASSERT_EQ(caught.size(), 3u);  // both sides within 2 of x 1.5: the knight and the two near monsters
    EXPECT_EQ(caught[0], knight);
}

}  // namespace
}  // namespace game::battletest
