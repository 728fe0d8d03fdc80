// The conquest war synchronisation on the real battle runtime: the war's boss
// as the battle registered it, lowered by the server's HP only, and a
// co-attacker's heroes placed as ally units that follow their owner's HP.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BattleKernel.h"
#include "battle/BattleManager.h"
#include "battle/Heron.h"
#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "harness/ClientHarness.h"
#include "raids/AzitInfoWindow.h"
#include "raids/ConquestWarRoom.h"
#include "raids/HeronConquestField.h"
#include "stage/Stage.h"
#include "text/Format.h"

namespace game {
namespace {

constexpr int kBossRow = 129;  // a raid boss of the sample table

constexpr const char* kCoAttacker =
    "rival`Rival`50`0`4000,3000,-1,-1,-1`1`11,12`11,2,0,1,-1,-1,-1,-1,0,0,0,0,-1,-1,-1,-1,-1,0,0,0,0,0|"
    "12,3,0,1,-1,-1,-1,-1,0,0,0,0,-1,-1,-1,-1,-1,0,0,0,0,0|`-1`&";

class HeronConquestFieldTest : public ::testing::Test {
protected:
    HeronConquestFieldTest() {
        client.Step();
        Main::m_GameTableManager->LoadGameTable(0);
        client.userData().m_UserInfo.m_ID = "me";
        Main::m_Stage->m_StageType = StageType::Azit;
        site().OpenAzitStage();  // a battle of the war opens: the site window's field is the battle's
        Main::m_Stage->Clear();  // the room's state machine is not needed: the test places the units
        bossRecord = BattleKernel::MakeRecord(kBossRow, 0, 1);
    }
    AzitInfoWindow& site() { return *Main::m_AzitInfoWindow; }
    BattleManager& battle() { return *Main::m_BattleManager; }

    harness::ClientHarness client;
    std::shared_ptr<CharInvenData> bossRecord;
};

TEST_F(HeronConquestFieldTest, TheBossIsTheWarsEndLineUnitAndTheServerOnlyLowersIt) {
    EXPECT_EQ(site().m_Field.Boss(), nullptr);  // not spawned yet
    Heron* boss = battle().AddChar(bossRecord.get(), false, 0, 0, true);
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(site().m_Field.Boss(), nullptr);
    boss->m_CharStateValue.m_CurHP = 600000;
    boss->m_CharStateValue.m_BuffDefaultHP = 1000000;
    // What a renderer would show before the answer: a bar not yet placed, an old text.
    boss->m_HPBarHeight = 0;
    boss->m_LevelLabel = "stale";
    boss->m_HpBarWhiteLerpValue = 0.9f;

    EXPECT_EQ(site().RES_Report("1", "0`800000`0&"), "1");
    EXPECT_EQ(boss->m_CharStateValue.m_CurHP, 600000);
    EXPECT_EQ(site().RES_Report("1", "0`250000`0&"), "1");
    EXPECT_EQ(boss->m_CharStateValue.m_CurHP, 250000);
    EXPECT_FLOAT_EQ(boss->m_HPBarValue, 0.25f);
    // The whole bar is redrawn: placed above the model, the trailing bar reset, the level and HP text.
    EXPECT_GE(boss->m_HPBarHeight, 60.0f);
    EXPECT_FLOAT_EQ(boss->m_HpBarWhiteLerpValue, 1.0f);
    EXPECT_EQ(boss->m_LevelLabel, text::Format("Lv.{0} (250,000)", boss->m_CharStateValue.m_SettingCharLevel));

    // The next battle's pool may reuse the unit for something else: it is no boss then.
    site().OpenAzitStage();
    Main::m_Stage->Clear();
    Heron* hero = battle().AddChar(bossRecord.get(), true, 0, 0, false);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(site().m_Field.Boss(), nullptr);
}

TEST_F(HeronConquestFieldTest, ACoAttackersHeroesJoinAsAllyUnitsAndFollowTheirOwnersHP) {
    const std::string me = "me`Me`10`0&";
    ASSERT_EQ(site().RES_Poll("1", me + kCoAttacker), "1");
    ASSERT_EQ(site().m_Battle.m_AttackerList.size(), 1u);
    Heron* first = nullptr;
    Heron* second = nullptr;
    for (Heron* unit : battle().m_UnitList) {
        if (!unit->m_isUse || !unit->m_isAlly || unit->m_iGroup != 1) continue;
        (first == nullptr ? first : second) = unit;
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->isDie());

    const std::string update =
        "rival`Rival`60`0`2500,0,-1,-1,-1`1`11,12`11,2,0,1,-1,-1,-1,-1,0,0,0,0,-1,-1,-1,-1,-1,0,0,0,0,0|`-1`&";
    ASSERT_EQ(site().RES_Poll("1", me + update), "1");
    Heron* hurt = first->m_CharStateValue.m_CurHP == 2500 ? first : second;
    Heron* dead = hurt == first ? second : first;
    EXPECT_EQ(hurt->m_CharStateValue.m_CurHP, 2500);
    // Its bar and HP label follow the report.
    EXPECT_FLOAT_EQ(hurt->m_HPBarValue, static_cast<float>(2500 / hurt->m_CharStateValue.m_BuffDefaultHP));
    EXPECT_EQ(hurt->m_CurHPLabel, "2,500");
    EXPECT_EQ(dead->m_CurHPLabel, "0");
    EXPECT_TRUE(dead->isDie());
    EXPECT_EQ(dead->GetState(), HeronState::Die);

    // Offline: the rest of the group dies.
    const std::string offline = "rival`Rival`60`0``0`11,12``-1`&";
    ASSERT_EQ(site().RES_Poll("1", me + offline), "1");
    EXPECT_TRUE(hurt->isDie());
}

TEST_F(HeronConquestFieldTest, AnswersThatArriveAfterTheBattleWasLeftTouchNoUnit) {
    Heron* boss = battle().AddChar(bossRecord.get(), false, 0, 0, true);
    ASSERT_NE(boss, nullptr);
    boss->m_CharStateValue.m_CurHP = 600000;
    ASSERT_EQ(site().RES_Poll("1", std::string("me`Me`10`0&") + kCoAttacker), "1");
    Heron* ally = nullptr;
    for (Heron* unit : battle().m_UnitList)
        if (unit->m_isUse && unit->m_isAlly && unit->m_iGroup == 1) ally = unit;
    ASSERT_NE(ally, nullptr);
    const double allyHP = ally->m_CharStateValue.m_CurHP;

    // The player went back to the lobby and a normal stage uses the pooled units now.
    Main::m_Stage->m_StageType = StageType::Normal;
    EXPECT_EQ(site().RES_Report("1", "0`1`0&"), "1");
    EXPECT_EQ(boss->m_CharStateValue.m_CurHP, 600000);
    const std::string late = "rival`Rival`60`0`1,0,-1,-1,-1`1`11,12``-1`&";
    EXPECT_EQ(site().RES_Poll("1", std::string("me`Me`10`0&") + late), "1");
    EXPECT_EQ(ally->m_CharStateValue.m_CurHP, allyHP);
    EXPECT_FALSE(ally->isDie());
}

TEST_F(HeronConquestFieldTest, TheRoomsUnitsOfThePlayerFillTheFirstFiveCellsOfThePollsHPState) {
    Heron* hero = battle().AddChar(bossRecord.get(), true, 0, 1, false);
    ASSERT_NE(hero, nullptr);
    hero->m_CharStateValue.m_CurHP = 1234.9;
    // The room hands its spawned units through its door into the wars.
    ConquestWarRoom::SetPlayerUnit(StageType::Azit, 1, hero);
    ConquestWarRoom::SetPlayerUnit(StageType::Azit, 5, hero);  // outside the player's group: ignored
    ConquestWarRoom::SetPlayerUnit(StageType::Normal, 2, hero);  // another mode: nothing
    EXPECT_EQ(site().m_Battle.MakeRaidHPState(), "-1,1234,-1,-1,-1");
}

}  // namespace
}  // namespace game
