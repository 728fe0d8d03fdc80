// The group slots, the unit pool and the set-up and reset operations.

#include <gtest/gtest.h>

#include "BattleUnitScene.h"
#include "battle/ArtifactState.h"
#include "data/ItemRows.h"

namespace game::battletest {
namespace {

// Both sides share 30 slots, and an enemy group lies at 25 plus its number: enemy group 4 gives
// 29, while 5 would give 30 and is refused with -1. Ally numbers 25 to 29 are accepted and name
// the same slots as enemy groups 0 to 4. Enemy group -1 must be refused before the 25 is added, or
// it would land on ally slot 24.
TEST(BattleManagerTest, GroupSlotsPutEnemiesAfterTheTwentyFiveAllySlots) {
    struct Case {
        bool isAlly;
        int group;
        int slot;
    };
    const Case cases[] = {{true, 0, 0}, {true, 24, 24}, {true, 25, 25}, {true, 29, 29}, {true, 30, -1},
                          {false, 0, 25}, {false, 4, 29}, {false, 5, -1}, {true, -1, -1}, {false, -1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(BattleManager::GetGroupSlot(c.isAlly, c.group), c.slot) << c.isAlly << " " << c.group;
}

TEST(BattleManagerTest, PoolStartsWithEightFreeUnitsGrowsWhenFullAndReusesInListOrder) {
    BattleUnitScene scene;
    BattleManager& battle = *scene.battle;
    // Eight units exist before any is asked for, so the ninth request below is the first that
    // makes the pool grow.
    ASSERT_EQ(battle.m_UnitList.size(), 8u);
    EXPECT_EQ(battle.GetAliveCnt(true), 0);
    EXPECT_FALSE(battle.isAliveGroup(true));
    EXPECT_FALSE(battle.isAliveGroup(false));
    // Every pooled unit is a clone of the inactive unit template, released
    // with its object off the field.
    ASSERT_NE(battle.m_HeronPrefab, nullptr);
    EXPECT_FALSE(battle.m_HeronPrefab->activeSelf());
    for (Heron* unit : battle.m_UnitList) {
        EXPECT_TRUE(unit->isDie());
        EXPECT_FALSE(unit->gameObject().activeSelf());
        // The template stays out of the pool, so no battle can use up or change the object that
        // new units are cloned from.
        EXPECT_NE(&unit->gameObject(), battle.m_HeronPrefab);
        EXPECT_EQ(unit->gameObject().name(), battle.m_HeronPrefab->name());
    }

    std::vector<Heron*> taken;
    for (int i = 0; i < 9; ++i) taken.push_back(scene.Unit(BattleUnitScene::kKnight, true, 0, 0));
    ASSERT_EQ(battle.m_UnitList.size(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(taken[i], battle.m_UnitList[i]) << i;  // creation order

    battle.Reset();
    EXPECT_EQ(battle.GetAliveCnt(true), 0);
    // Reset frees the units but keeps them in the list. The next request therefore gets the first
    // unit again and the size stays at nine.
    for (Heron* unit : battle.m_UnitList) EXPECT_FALSE(unit->m_isUse);
    EXPECT_EQ(scene.Unit(BattleUnitScene::kKnight, true, 0, 0), battle.m_UnitList[0]);
    EXPECT_EQ(battle.m_UnitList.size(), 9u);
}

TEST(BattleManagerTest, AddCharRefusesGroupsOutsideTheSlotsAndRecordsWithoutARow) {
    BattleUnitScene scene;
    // A record whose pCHT was never set: there is no character row to build a unit from, so
    // AddChar returns null.
    CharInvenData noRow;
    EXPECT_EQ(scene.battle->AddChar(&noRow, true, 0, 0, false), nullptr);
    CharInvenData knight;
    knight.pCHT = scene.tables.Find_CHT_Table(BattleUnitScene::kKnight);
    // Ally group 30 and enemy group 5 are the first numbers past the end of their ranges, while
    // ally group 29 below is the last that still has a slot.
    EXPECT_EQ(scene.battle->AddChar(&knight, true, 30, 0, false), nullptr);
    EXPECT_EQ(scene.battle->AddChar(&knight, false, 5, 0, false), nullptr);
    EXPECT_NE(scene.battle->AddChar(&knight, true, 29, 0, false), nullptr);
}

TEST(BattleManagerTest, SetGroupInfoFillsTheEnemySlotAndIgnoresGroupsAboveThree) {
    BattleUnitScene scene;
    BattleManager& battle = *scene.battle;
    std::array<BattleManager::Record, 4> party;
    // Each record gets its own character index, so the check on the fourth entry also shows that
    // the party order is kept.
    for (int i = 0; i < 4; ++i) {
        party[i] = std::make_shared<CharInvenData>();
        party[i]->m_CharIndex = BattleUnitScene::kKnight + i;
    }
    // Enemy group 0 writes its per-group values to slot 25, but its characters go to entries 0 to
    // 3 of the enemy list, which is separate from the ally list and starts at 0.
    battle.SetGroupInfo(false, 0, party, 81, "rival", 1234, "", 3, 4);
    EXPECT_EQ(battle.m_GroupUserName[25], "rival");
    EXPECT_EQ(battle.m_GroupUserBattleRating[25], 1234);
    EXPECT_EQ(battle.m_PrincessCostumIndex[25], 81);
    EXPECT_EQ(battle.m_PrinceATKLevel[25], 3);
    EXPECT_EQ(battle.m_PrinceHPLevel[25], 4);
    EXPECT_EQ(battle.m_EnemyGroupCnt, 1);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(battle.m_EnemyCharsList[i]) << i;
    EXPECT_EQ(battle.m_EnemyCharsList[3]->m_CharIndex, BattleUnitScene::kKnight + 3);
    // Since the group holds copies, later changes to the caller's records do not reach the battle.
    EXPECT_NE(battle.m_EnemyCharsList[0].get(), party[0].get());  // a copy the group owns

    // Slot 4 exists for GetGroupSlot, but SetGroupInfo takes only groups 0 to 3. The call must
    // leave both the name and the ally group count untouched.
    battle.SetGroupInfo(true, 4, party, 81, "ignored", 1, "", 0, 0);
    EXPECT_EQ(battle.m_GroupUserName[4], "");
    EXPECT_EQ(battle.m_AllyGroupCnt, 1);
}

// The last opponent's buffs and owned equipment must not reach the monsters
// of the next battle: every slot but the player's starts clean.
TEST(BattleManagerTest, ResetGroupInfoClearsTheEnemySlotsBuffsAndKeepsThePlayers) {
    BattleUnitScene scene;
    BattleManager& battle = *scene.battle;
    MaterialMixTable dress;
    dress.m_iIndex = 900;
    dress.m_iResultType = 5;
    dress.m_Armor_Pos = 40;
    dress.m_Armor_Pos_Offset = 1;
    dress.m_ArrayIndex = 1;
    // Pairs of a buff number and its value. The second pair is the one read back as 50 through
    // KnightAddATK, and it is stored at index 18 of m_fDefaultMultiple.
    dress.m_BuffInfo = {{32, 10}, {18, 50}};
    scene.tables.m_MIX.emplace_back(dress);
    battle.SetArtifactState(true, 0, "1");
    battle.SetArtifactState(false, 0, "1");
    // Slot 7 is an ally slot other than the player's slot 0, so it has to be cleared just like the
    // enemy slots.
    battle.m_GroupUserName[7] = "friend";
    battle.m_PrincessCostumIndex[7] = 80;
    // Shows that the enemy really had the buff first; otherwise the zero after the reset would
    // prove nothing.
    ASSERT_EQ(battle.GetBuffStateValue(BuffArrayType::KnightAddATK, false, 0), 50);

    battle.ResetGroupInfo();
    EXPECT_EQ(battle.GetBuffStateValue(BuffArrayType::KnightAddATK, false, 0), 0);
    EXPECT_EQ(battle.m_CharBuffState[25].m_fDefaultMultiple[18], 0);
    // Ownership is kept in the shared item row, one entry per slot, so the reset has to clear
    // entry 25 there as well as the buffs, and leave entry 0 alone.
    EXPECT_EQ(scene.tables.Find_MIX_Table(900)->m_isHave[25], 0);
    EXPECT_EQ(battle.GetBuffStateValue(BuffArrayType::KnightAddATK, true, 0), 50);
    EXPECT_EQ(scene.tables.Find_MIX_Table(900)->m_isHave[0], 1);
    EXPECT_EQ(battle.m_GroupUserName[7], "");
    EXPECT_EQ(battle.m_PrincessCostumIndex[7], -1);
    EXPECT_EQ(battle.m_AllyGroupCnt, 1);
}

TEST(BattleManagerTest, EquipmentStringAppliesAllOrNothing) {
    BattleUnitScene scene;
    BattleManager& battle = *scene.battle;
    for (int i = 0; i < 2; ++i) {
        MaterialMixTable dress;
        dress.m_iIndex = 900 + i;
        dress.m_iResultType = 5;
        dress.m_Armor_Pos = 40;
        // Both dresses use the same armor position and differ in the offset, which is what makes
        // them two stages of one dress.
        dress.m_Armor_Pos_Offset = i == 0 ? 1 : 0;  // a base dress and its upgrade
        dress.m_ArrayIndex = 1 + i;
        dress.m_BuffInfo = {{32, 10.0f * (i + 1)}};
        scene.tables.m_MIX.emplace_back(dress);
    }
    battle.SetArtifactState(true, 1, "1,0");
    ASSERT_EQ(battle.GetBuffStateValue(BuffArrayType::PrinceNormalAttackSpeed, true, 1), 10);
    struct Case {
        const char* state;
        float speedBuff;
        int owned0, owned1;
    };
    // The cases run in order on one battle and each starts from what the last one left. "0,1,7,7"
    // moves ownership from row 900 to 901, and the buff goes from 10 to 20. "1" then adds 900
    // again without touching 901: with both owned the buff stays 20 and not 30, because the
    // upgrade counts in place of the base dress.
    const Case cases[] = {
        {"", 10, 1, 0},        // empty: nothing changes
        {"0,x", 10, 1, 0},     // a bad item: nothing at all changes, ownership included
        {"0,1,7,7", 20, 0, 1},  // items beyond the rows are ignored
        {"1", 20, 1, 1},       // fewer items leave the other rows as they were
    };
    for (const Case& c : cases) {
        battle.SetArtifactState(true, 1, c.state);
        EXPECT_EQ(battle.GetBuffStateValue(BuffArrayType::PrinceNormalAttackSpeed, true, 1), c.speedBuff) << c.state;
        EXPECT_EQ(scene.tables.Find_MIX_Table(900)->m_isHave[1], c.owned0) << c.state;
        EXPECT_EQ(scene.tables.Find_MIX_Table(901)->m_isHave[1], c.owned1) << c.state;
    }
}

TEST(BattleManagerTest, FrontLineLimitStopsShortOfTheNearestOpponentByClass) {
    BattleUnitScene scene;
    Heron* knight = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
    // With no opponent on the field the limit comes from the front line alone.
    scene.battle->m_fCurAllyFrontLine = 0;
    EXPECT_FLOAT_EQ(scene.battle->GetFrontLineX(*knight), 2.8f);  // 0 + 3 - 0.2
    Heron* healer = scene.Unit(BattleUnitScene::kHealer, true, 0, 0);
    scene.Unit(BattleUnitScene::kMonster, false, 0, 2);
    // The monster at 2 is now nearer than the limit of 2.8, so it decides. A healer keeps four
    // steps of 0.2 away, 0.8 in all, where the knight above keeps one.
    EXPECT_FLOAT_EQ(scene.battle->GetFrontLineX(*healer), 1.2f);  // 2 - 4 x 0.2
}

TEST(BattleManagerTest, BossAttackSpeedBonusReachesItsCapAndResets) {
    BattleUnitScene scene;
    // 2400 frames of 1/30 s make 80 s of battle time. The clock is manual, so it must be advanced
    // before each step or no time would pass.
    for (int i = 0; i < 80 * 30; ++i) {
        scene.clock.Advance(1.0 / 30);
        scene.runtime.Step();
    }
    EXPECT_FLOAT_EQ(scene.battle->m_NewStageBossAttackAniSpeedAdd, 0.75f);
    scene.battle->Reset();
    EXPECT_EQ(scene.battle->m_NewStageBossAttackAniSpeedAdd, 0);
}

}  // namespace
}  // namespace game::battletest
