// The room's spawners on the game clock: monster lines paced by the front
// line (6 apart, 5 in the day dungeon), the boss warning once per battle, the
// endless dungeon's boss order, and allies placed with what is owned then.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/Heron.h"
#include "data/CharacterManager.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "data/StageRows.h"
#include "stage/BattleScreenFixture.h"
#include "stage/IngameSkillSlot.h"
#include "widgets/Sprite.h"

namespace game::stagetest {
namespace {

class StageSpawnTest : public BattleScreenFixture {
protected:
    static constexpr int kGroupIndex = 9001;

    // `lines` - 1 lines of one monster each, then an end line of three.
    void UseLines(int lines = 5) {
        const int index = kGroupIndex + lines;
        if (tables().Find_MGT_Table(index) == nullptr) {
            MonsterGroupTable group;
            group.m_iIndex = index;
            for (int i = 0; i < lines - 1; ++i) group.m_MonsterLines.push_back(MGTLine{false, {kMonster}});
            group.m_MonsterLines.push_back(MGTLine{true, {kMonster, kMonster, kMonster}});
            group.m_MonsterCnt = lines + 2;
            tables().m_MGT.emplace_back(group);
        }
        m_Row.m_Floor = 3;
        m_Row.m_iMonsterLevel = 1;
        m_Row.m_iMGT_Index = index;
        m_Row.m_CustomBoss = -1;
        stage().m_CurStageTable = &m_Row;
        stage().m_LastSpawnLine = -1;
        stage().m_SpawnedEnemyEnd = false;
        stage().m_isShowWarning = false;
    }

    // Runs one call of the spawner to its end on the game clock; counts the
    // frames that begin with the boss warning newly shown.
    int Spawn(const char* spawner) {
        engine::TaskHandle task = stage().StartTask(spawner);
        int warnings = 0;
        bool shown = BossWarningShown();
        for (int frame = 0; frame < 2000 && task.IsRunning(); ++frame) {
            client.Step();
            if (BossWarningShown() && !shown) ++warnings;
            shown = BossWarningShown();
        }
        EXPECT_FALSE(task.IsRunning());
        return warnings;
    }

    bool BossWarningShown() { return screen().m_WarningRoot->activeSelf(); }

    StageStateTable m_Row;
};

TEST_F(StageSpawnTest, AMonsterLineIsPlacedEachTimeTheFrontLineReachesTheNextSpacing) {
    struct Case {
        StageType type;
        float front;
        int lineAfter;  // m_LastSpawnLine after one call from the line before
        int lineBefore;
    };
    const Case cases[] = {
        {StageType::Normal, 0.0f, 0, -1},     {StageType::Normal, 5.9f, 0, 0},
        {StageType::Normal, 6.0f, 1, 0},      {StageType::Normal, 23.0f, 1, 0},  // one line per call
        {StageType::Normal, -0.5f, -1, -1},   {StageType::DayDungeon, 4.9f, -1, -1},
        {StageType::DayDungeon, 5.0f, 0, -1}, {StageType::DayDungeon, 9.9f, 0, 0},
        {StageType::DayDungeon, 10.0f, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " at front line " << c.front);
        battle().Reset();
        Play();
        stage().m_StageType = c.type;
        UseLines();
        stage().m_LastSpawnLine = c.lineBefore;
        battle().m_fCurAllyFrontLine = c.front;
        Spawn("SpawnEnemy");
        EXPECT_EQ(stage().m_LastSpawnLine, c.lineAfter);
        EXPECT_EQ(battle().GetAliveCnt(false), c.lineAfter > c.lineBefore ? 1 : 0);
    }
}

TEST_F(StageSpawnTest, TheBossWarningShowsOnceBeforeTheEndLineAndNeverInASingleBossBattle) {
    Play();
    UseLines();
    int warnings = 0;
    for (int line = 0; line < 5; ++line) {
        battle().m_fCurAllyFrontLine = 6.0f * static_cast<float>(line);
        warnings += Spawn("SpawnEnemy");
        EXPECT_EQ(warnings, line == 4 ? 1 : 0) << line;
    }
    EXPECT_TRUE(stage().m_SpawnedEnemyEnd);
    EXPECT_FALSE(BossWarningShown());
    EXPECT_EQ(battle().GetAliveCnt(false), 7);
    // A second end line in the same battle shows no warning again.
    stage().m_SpawnedEnemyEnd = false;
    stage().m_LastSpawnLine = 3;
    EXPECT_EQ(Spawn("SpawnEnemy"), 0);

    // A raid places lines 0 and 1 without waiting for the front line, its
    // end line without a warning.
    battle().Reset();
    stage().m_StageType = StageType::Raid;
    UseLines(2);
    battle().m_fCurAllyFrontLine = -5;
    EXPECT_EQ(Spawn("SpawnEnemy") + Spawn("SpawnEnemy"), 0);
    EXPECT_EQ(stage().m_LastSpawnLine, 1);
    EXPECT_TRUE(stage().m_isShowWarning);
    EXPECT_TRUE(stage().m_SpawnedEnemyEnd);
}

TEST_F(StageSpawnTest, TheEndlessDungeonsBossesRunFrom141To154Then174To178AndStartOver) {
    Play();
    stage().m_StageType = StageType::InfinityDungeon;
    stage().m_SpawnedEnemyEnd = false;
    stage().m_InfinityBossArrayIndex = Stage::kFirstInfinityBoss;
    battle().m_fCurAllyFrontLine = 0;
    std::vector<int> expected;
    for (int row = 141; row <= 154; ++row) expected.push_back(row);
    for (int row = 174; row <= 178; ++row) expected.push_back(row);
    expected.push_back(141);
    std::vector<int> bosses;
    for (std::size_t wave = 0; wave < expected.size(); ++wave) {
        Spawn("SpawnInfinityEnemy");
        std::vector<int> rows;
        for (Heron* unit : battle().m_UnitList)
            if (unit->m_isUse && !unit->m_isAlly && !unit->m_isDie) rows.push_back(unit->m_pCharInvenData->m_CharIndex);
        ASSERT_EQ(rows.size(), 5u) << wave;
        EXPECT_EQ(std::count(rows.begin(), rows.end(), 128), 4) << wave;  // the minions
        for (int row : rows)
            if (row != 128) bosses.push_back(row);
        // The wave only comes once the enemy side is empty.
        Spawn("SpawnInfinityEnemy");
        EXPECT_EQ(battle().GetAliveCnt(false), 5);
        battle().SetAllDie(false);
        client.Step();
    }
    EXPECT_EQ(bosses, expected);
}

// Each ally is placed with the equipment owned when its turn comes: an
// ownership change during the wait after one hero reaches the next hero's
// card, though both heroes are of one class and ask the same top equipment.
TEST_F(StageSpawnTest, AnAllyPlacedAfterAnEquipmentChangeShowsTheNewOptionGrade) {
    UseLines();
    Play();
    const auto ownEveryStep = [this](int level) {
        for (auto& row : tables().m_MIX)
            if (row) row->m_isHave[0] = level;
    };
    std::vector<CharTable*> knights;
    for (auto& row : tables().m_CHT)
        if (row && row->m_ArmyType == 0 && row->m_isMonster == 0 && tables().Find_SKT_Table(row->m_SkillArray[0]) &&
            knights.size() < 2)
            knights.push_back(&*row);
    ASSERT_EQ(knights.size(), 2u);
    battle().m_AllyGroupCnt = 1;
    battle().m_AllyCharsList = {};
    for (std::size_t i = 0; i < knights.size(); ++i) {
        auto record = std::make_shared<CharInvenData>();
        record->m_CharIndex = knights[i]->m_Index;
        record->m_UniqueIndex = static_cast<int>(i) + 1;
        record->m_CurGrade = 3;
        record->pCHT = knights[i];
        // Options just under the second grade: with nothing owned there is no top
        // step, and twenty rebirths of the top step lift every slot over it.
        record->m_BuffValue = {40, 40, 40, 40};
        battle().m_AllyCharsList[i] = record;
    }
    ownEveryStep(0);
    engine::TaskHandle task = stage().StartTask("SpawnAllyGroup");
    // The first hero is placed at once, the second after a wait.
    ASSERT_TRUE(task.IsRunning());
    ASSERT_TRUE(screen().m_IngameAllySkillSlots[0]->gameObject().activeSelf());
    ASSERT_FALSE(screen().m_IngameAllySkillSlots[1]->gameObject().activeSelf());
    ownEveryStep(21);
    for (int frame = 0; frame < 200 && task.IsRunning(); ++frame) client.Step();
    ASSERT_FALSE(task.IsRunning());
    EXPECT_EQ(screen().m_IngameAllySkillSlots[0]->m_GradeSprite->spriteName(), CharacterManager::GetBuffGradeFileName(1));
    EXPECT_EQ(screen().m_IngameAllySkillSlots[1]->m_GradeSprite->spriteName(), CharacterManager::GetBuffGradeFileName(2));
}

}  // namespace
}  // namespace game::stagetest
