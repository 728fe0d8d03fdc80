// A clan azit battle run in the room: the war's synchronisation sees the
// room's boss and the player's units, can place a co-attacker as ally group 1,
// and its first damage report goes out in play.

#include "stage/Stage.h"

#include <gtest/gtest.h>

#include "battle/BattleKernel.h"
#include "battle/Heron.h"
#include "raids/AzitInfoWindow.h"
#include "stage/StageRoomFixture.h"
#include "text/Split.h"

namespace game::stagetest {
namespace {

class StageConquestTest : public StageRoomFixture {};

TEST_F(StageConquestTest, AClanAzitBattleShowsTheWarItsBossPlayerUnitsAndCoAttackers) {
    SignIn();
    AzitInfoWindow& window = *Main::m_AzitInfoWindow;
    // As the war's start answer leaves it: the player's party in ally group 0.
    battle().ResetGroupInfo();
    stage().m_StageType = StageType::Azit;
    window.OpenAzitStage();
    ASSERT_TRUE(StepToState(GAMEROOMSTATE::PLAYING, 6000));
    ASSERT_TRUE(client.StepUntil([this] { return battle().m_AzitBattleBoss != nullptr; }, 3000));

    ConquestBattleSync& sync = window.m_Battle;
    ASSERT_NE(sync.field(), nullptr);
    ConquestBattleUnit* boss = sync.field()->Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_DOUBLE_EQ(boss->CurHP(), battle().m_AzitBattleBoss->m_CharStateValue.m_CurHP);
    // The player's heroes and princess sit in cells 0..4: none is empty.
    const std::vector<std::string> cells = text::Split(sync.MakeRaidHPState(), ',');
    ASSERT_GE(cells.size(), 5u);
    for (int cell = 0; cell < 5; ++cell) EXPECT_NE(cells[static_cast<std::size_t>(cell)], "-1") << "cell " << cell;

    // A co-attacker's hero joins as ally group 1 and fights; the war can kill it.
    const int allies = battle().GetAliveCnt(true);
    const std::shared_ptr<CharInvenData> hero = BattleKernel::MakeRecord(7, 5000, 3);
    ConquestBattleUnit* friendUnit = sync.field()->AddAllyUnit(1, 0, *hero, "Friend");
    ASSERT_NE(friendUnit, nullptr);
    EXPECT_EQ(battle().GetAliveCnt(true), allies + 1);
    friendUnit->SetDie();
    EXPECT_TRUE(friendUnit->isDie());
    EXPECT_EQ(battle().GetAliveCnt(true), allies);

    // The boss's appearance makes the first report due in play.
    ASSERT_TRUE(client.StepUntil([this] { return !RequestsFor("reportreducehp").empty(); }, 300));
}

}  // namespace
}  // namespace game::stagetest
