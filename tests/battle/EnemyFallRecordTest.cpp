// What the battle records of its enemy units: the HP each was placed with,
// the HP the party's hits took from it, and whether such a hit felled it.
// The hits go through the unit's own damage path, as in a battle.

#include <gtest/gtest.h>

#include <vector>

#include "BattleUnitScene.h"
#include "battle/AttackData.h"
#include "battle/EnemyFallRecord.h"

namespace game::battletest {
namespace {

using R = BattleUnitScene::Rune;

// A unit of that row placed as the battle places it, with the HP it is given.
Heron* Place(BattleUnitScene& scene, int row, bool isAlly, float x, int rune = -1) {
    auto record = std::make_shared<CharInvenData>();
    record->m_CharIndex = row;
    record->pCHT = scene.tables.Find_CHT_Table(row);
    record->m_RuneIndexes = {rune, -1, -1, -1, -1};
    scene.records.push_back(record);
    Heron* unit = scene.battle->AddChar(record.get(), isAlly, 0, 0, false);
    unit->SetLocalPosition(engine::Vector3{x, 0, 0});
    return unit;
}

void Hit(BattleUnitScene& scene, Heron& attacker, Heron& victim, float strength) {
    AttackData hit;
    hit.m_MasterHeron = &attacker;
    hit.m_fAttackStr = strength;
    hit.m_pSKT = scene.Skill(BattleUnitScene::kBlow);
    victim.AddDamage(hit, victim, 0);
}

enum class Outside { Nothing, LeftAt1HP, FelledWithoutAHit };

struct FallCase {
    const char* name;
    int victimRune;
    Outside outside;          // what befalls the unit before the hits
    std::vector<double> hits; // strengths, as shares of the HP it was placed with
    bool byParty;             // hits of the party (else of its own side)
    bool felled;
    bool broughtDown;
};

TEST(EnemyFallRecordTest, AUnitIsBroughtDownByThePartyOnlyWhenItsHitsTookAllTheHPItWasPlacedWith) {
    const FallCase cases[] = {
        {"two blows", -1, Outside::Nothing, {0.6, 0.6}, true, true, true},
        {"a third at a time: the blows are not whole numbers", -1, Outside::Nothing, {1.0 / 3, 1.0 / 3, 1.0 / 3 + 1e-7}, true, true, true},
        {"a blow that leaves it standing", -1, Outside::Nothing, {0.5}, true, false, false},
        {"left at 1 HP, then one blow", -1, Outside::LeftAt1HP, {1.0}, true, true, false},
        {"felled without a hit", -1, Outside::FelledWithoutAHit, {1.0}, true, false, false},
        {"revived by its rune, then felled", R::Revival100, Outside::Nothing, {1.0, 0.0}, true, false, false},
        {"its own side's hits heal", -1, Outside::Nothing, {2.0}, false, false, false},
    };
    for (const FallCase& c : cases) {
        BattleUnitScene scene;
        Heron* knight = Place(scene, BattleUnitScene::kKnight, true, 0);
        Heron* monster = Place(scene, BattleUnitScene::kMonster, false, 1, c.victimRune);
        Heron* friendOfIt = Place(scene, BattleUnitScene::kMonster, false, 2);
        const EnemyFallRecord& record = scene.battle->m_EnemyFallRecord;
        ASSERT_EQ(record.entries().size(), 2u) << c.name;  // the enemies only
        const EnemyFallRecord::Entry& entry = record.entries()[0];
        EXPECT_EQ(entry.unit, monster) << c.name;
        const double placed = monster->m_CharStateValue.m_CurHP;
        ASSERT_GT(placed, 0) << c.name;
        EXPECT_EQ(entry.spawnHP, placed) << c.name;
        if (c.outside == Outside::LeftAt1HP) monster->m_CharStateValue.m_CurHP = 1;
        if (c.outside == Outside::FelledWithoutAHit) {
            monster->m_CharStateValue.m_CurHP = 0;
            monster->AddHP(0, 0);
        }
        for (double share : c.hits) Hit(scene, c.byParty ? *knight : *friendOfIt, *monster, static_cast<float>(share * placed));
        EXPECT_EQ(entry.felledByParty, c.felled) << c.name;
        EXPECT_EQ(entry.BroughtDownByParty(), c.broughtDown) << c.name;
        EXPECT_EQ(record.BroughtDownCount(), c.broughtDown ? 1u : 0u) << c.name;
    }
}

TEST(EnemyFallRecordTest, TheRevivedUnitFelledAgainCountsEveryHPThePartyTook) {
    BattleUnitScene scene;
    Heron* knight = Place(scene, BattleUnitScene::kKnight, true, 0);
    Heron* monster = Place(scene, BattleUnitScene::kMonster, false, 1, R::Revival100);
    const double placed = monster->m_CharStateValue.m_CurHP;
    Hit(scene, *knight, *monster, static_cast<float>(placed));
    ASSERT_FALSE(monster->isDie());  // back at 10 %
    scene.records.back()->m_RuneIndexes.fill(-1);  // its rune spent
    Hit(scene, *knight, *monster, static_cast<float>(placed));
    const EnemyFallRecord::Entry& entry = scene.battle->m_EnemyFallRecord.entries()[0];
    EXPECT_TRUE(entry.felledByParty);
    EXPECT_DOUBLE_EQ(entry.partyTaken, placed * 1.1);
    EXPECT_TRUE(entry.BroughtDownByParty());
}

TEST(EnemyFallRecordTest, EachBattleStartsANewRecordAndAUnitUsedAgainHasAnEntryPerUse) {
    BattleUnitScene scene;
    Heron* knight = Place(scene, BattleUnitScene::kKnight, true, 0);
    Heron* first = Place(scene, BattleUnitScene::kBoss, false, 1);
    Hit(scene, *knight, *first, static_cast<float>(first->m_CharStateValue.m_CurHP));
    first->Disable();  // back in the pool, as a fallen enemy goes
    Heron* again = Place(scene, BattleUnitScene::kMonster, false, 1);
    ASSERT_EQ(again, first);
    const EnemyFallRecord& record = scene.battle->m_EnemyFallRecord;
    ASSERT_EQ(record.entries().size(), 2u);
    EXPECT_TRUE(record.entries()[0].BroughtDownByParty());
    EXPECT_FALSE(record.entries()[1].felledByParty);
    EXPECT_EQ(record.BroughtDownCount(), 1u);

    scene.battle->Reset();
    EXPECT_TRUE(record.entries().empty());
    EXPECT_EQ(record.EndLineBoss(), nullptr);
}

}  // namespace
}  // namespace game::battletest
