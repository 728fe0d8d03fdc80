// Kill rewards: the per-monster gold and experience shares, the end-line
// boss's clear with every other enemy falling, and item drops that end at
// exactly the grant.

#include <gtest/gtest.h>

#include "BattleUnitScene.h"
#include "battle/EnemyDieDropItemManager.h"

namespace game::battletest {
namespace {

// A battle scene whose stage has one monster group and one grant from the server. Kills pay out of
// the grant, and Counted() returns the running record that the tests compare with it.
class KillScene : public BattleUnitScene {
public:
    static constexpr int kGroup = 7;

    // The gold and experience shares are worked out from monsterCount, not from the units on the
    // field, so a test must place that many monsters, boss included, for the totals to come out.
    KillScene(int monsterCount, int gold, int exp, std::vector<std::int32_t> items = {0, 0, 0, 0}) {
        MonsterGroupTable group;
        group.m_iIndex = kGroup;
        group.m_MonsterCnt = monsterCount;
        tables.m_MGT.emplace_back(group);
        stageRow.m_iMGT_Index = kGroup;
        stageRow.m_DropItemIndex = {5, 6, 7, 8};
        auto grant = std::make_shared<ServerStageStartInfo>();
        grant->m_DropCoinCnt = gold;
        grant->m_ExpValue = exp;
        grant->m_ItemDropCnt = std::move(items);
        battle->SetServerStageStartInfo(grant);
    }
    // The end-line boss flag alone decides whether a kill pays the ordinary share or the boss's
    // and whether it clears the stage.
    Heron* Monster(bool boss) {
        Heron* unit = Unit(kMonster, false, 0, 2);
        unit->m_CharStateValue.m_isEndLineBoss = boss;
        return unit;
    }
    // A reference to the live record, so each call shows the kills made up to then.
    const ServerStageStartInfo& Counted() { return battle->m_ClientStageStartInfo; }
    // Every unit stands still: only the kills act.
    void Hold() {
        // Free units in the pool are skipped, as they take no part in the battle.
        for (Heron* unit : battle->m_UnitList)
            if (unit->m_isUse) unit->SetState(HeronState::None);
    }
};

TEST(BattleManagerKillsTest, OrdinaryMonstersShareHalfTheGoldAndTheBossPaysTheRest) {
    struct Case {
        int gold, exp, monsters;
        int ordinaryGold, bossGold, ordinaryExp, bossExp;
        int totalGold, totalExp;
    };
    // Row one: half of 1000 gold over six ordinary monsters is 83 each, and the boss pays 1000 - 6
    // x 83 = 502. For experience the boss takes half of 101 cut to 50, the others 51 / 6 = 8 each,
    // so 50 + 48 = 98 is paid. In row two 51 / 3 = 17 leaves no remainder. With a single monster
    // the boss pays all the gold but still only half the experience.
    const Case cases[] = {
        {1000, 101, 7, 83, 502, 8, 50, 1000, 98},    // the experience remainder is dropped
        {1000, 101, 4, 166, 502, 17, 50, 1000, 101},
        {100, 100, 1, 0, 100, 50, 50, 100, 50},      // one monster: the boss alone pays
        {7, 3, 2, 3, 4, 2, 1, 7, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gold << " gold, " << c.exp << " exp, " << c.monsters << " monsters");
        KillScene scene(c.monsters, c.gold, c.exp);
        std::vector<Heron*> ordinary;
        for (int i = 0; i < c.monsters - 1; ++i) ordinary.push_back(scene.Monster(false));
        Heron* boss = scene.Monster(true);
        scene.Hold();
        EXPECT_EQ(scene.battle->GetPerMonsterDropGold(*boss), c.bossGold);
        EXPECT_EQ(scene.battle->GetPerMonsterDropExp(*boss), c.bossExp);
        // The one-monster row has no ordinary unit to ask, so its ordinary columns are not
        // checked.
        if (!ordinary.empty()) {
            EXPECT_EQ(scene.battle->GetPerMonsterDropGold(*ordinary[0]), c.ordinaryGold);
            EXPECT_EQ(scene.battle->GetPerMonsterDropExp(*ordinary[0]), c.ordinaryExp);
        }
        // The boss has to come last, because its kill fells every enemy still standing.
        for (Heron* unit : ordinary) scene.battle->KillMonster(*unit);
        scene.battle->KillMonster(*boss);
        EXPECT_EQ(scene.Counted().m_DropCoinCnt, c.totalGold);
        EXPECT_EQ(scene.Counted().m_ExpValue, c.totalExp);
    }
}

TEST(BattleManagerKillsTest, AStageWithoutAMonsterGroupPaysNoGoldOrExperience) {
    KillScene scene(7, 1000, 100);
    // No group row has this index, so there is no monster count to divide by and the grant stays
    // unpaid.
    scene.stageRow.m_iMGT_Index = 999;
    Heron* monster = scene.Monster(false);
    scene.battle->KillMonster(*monster);
    EXPECT_EQ(scene.Counted().m_DropCoinCnt, 0);
    EXPECT_EQ(scene.Counted().m_ExpValue, 0);
}

TEST(BattleManagerKillsTest, TheBossKillClearsTheStageFellsTheEnemySideAndDropsWhatIsLeft) {
    KillScene scene(4, 100, 100, {12, 0, 3, 0});
    Heron* knight = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
    std::vector<Heron*> ordinary = {scene.Monster(false), scene.Monster(false), scene.Monster(false)};
    Heron* boss = scene.Monster(true);
    scene.Hold();
    // A copy of the generator as it stood before the kill. Drawing four times from the copy and
    // comparing the two states counts the tries exactly, whether or not any of them dropped
    // something.
    const engine::Random before = scene.runtime.gameRandom();
    scene.battle->KillMonster(*ordinary[0]);
    // 12 / 5 + 1 = 3 tries for kind 0, 3 / 5 + 1 = 1 for kind 2, none for the empty kinds.
    engine::Random replay = before;
    for (int i = 0; i < 4; ++i) replay.Range(1, 20);
    EXPECT_EQ(scene.runtime.gameRandom().engine(), replay.engine());
    // Three tries give at most three items. The real number depends on the draws, so only the
    // upper bound is checked.
    EXPECT_LE(scene.Counted().m_ItemDropCnt[0], 3);
    EXPECT_EQ(scene.Counted().m_isClear, 0);

    scene.battle->KillMonster(*boss);
    EXPECT_EQ(scene.Counted().m_ItemDropCnt, (std::vector<std::int32_t>{12, 0, 3, 0}));
    EXPECT_EQ(scene.Counted().m_isClear, 1);
    // The first monster was killed directly above. These two were never hit and fall only through
    // the boss's death, while the knight on the other side must stay up.
    for (Heron* unit : {ordinary[1], ordinary[2]}) EXPECT_EQ(unit->m_CurState, HeronState::Die);
    EXPECT_NE(knight->m_CurState, HeronState::Die);
    // Every item and the ruby of a Normal stage are pictures of the battle pool.
    EnemyDieDropItemManager& drops = *scene.kernel->m_EnemyDieDropItemManager;
    // 12 + 3 items and one ruby. Pictures from the first monster's kill are still in use and count
    // here too.
    EXPECT_EQ(drops.InUseCount(), 15 + 1);
    int rubies = 0;
    for (const EnemyDieDropItem& item : drops.m_EnemyDieDropItemList)
        if (item.m_Enable && item.m_DropItemType == DropItemType::Ruby) ++rubies;
    EXPECT_EQ(rubies, 1);

    // Nothing passes the grant, also for a second boss kill.
    scene.battle->KillMonster(*boss);
    EXPECT_EQ(scene.Counted().m_ItemDropCnt, (std::vector<std::int32_t>{12, 0, 3, 0}));
}

}  // namespace
}  // namespace game::battletest
