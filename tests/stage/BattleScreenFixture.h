#pragma once
// Test support for the battle screen's cards: the whole client on the manual
// clock (not signed in), the battle screen open over a room that plays, and
// units made from hero rows of the sample data and placed where a test wants
// them.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/BattleMPManager.h"
#include "battle/BattleManager.h"
#include "battle/Heron.h"
#include "core/Main.h"
#include "data/CharInvenData.h"
#include "data/GameTableManager.h"
#include "harness/ClientHarness.h"
#include "stage/Stage.h"
#include "stage/StageWindowManager.h"

namespace game::stagetest {

class BattleScreenFixture : public ::testing::Test {
protected:
    // Sample hero rows: a knight whose chosen skill needs no target, a healer
    // with a heal skill, and a monster.
    static constexpr int kKnight = 0;
    static constexpr int kMonster = 100;

    BattleScreenFixture() {
        client.Step(2);
        tables().LoadGameTable(0);
        battle().ResetGroupInfo();
    }

    StageWindowManager& screen() { return *Main::m_StageWindowManager; }
    BattleManager& battle() { return *Main::m_BattleManager; }
    BattleMPManager& mp() { return *Main::m_BattleMPManager; }
    Stage& stage() { return *Main::m_Stage; }
    GameTableManager& tables() { return *Main::m_GameTableManager; }

    // Opens the screen and lets the room play.
    void Play() {
        stage().m_StageType = StageType::Normal;
        screen().OpenWindow();
        stage().m_RoomState = GAMEROOMSTATE::PLAYING;
    }

    // A unit of the hero row standing still at x.
    Heron* AddUnit(int heroIndex, bool isAlly, int group, int position, float x, int grade = 3) {
        auto record = std::make_shared<CharInvenData>();
        record->m_CharIndex = heroIndex;
        record->m_UniqueIndex = static_cast<int>(m_Records.size()) + 1;
        record->m_CurGrade = grade;
        record->pCHT = tables().Find_CHT_Table(heroIndex);
        m_Records.push_back(record);
        Heron* unit = battle().AddChar(record.get(), isAlly, group, position, false);
        if (unit != nullptr) {
            unit->SetState(HeronState::None);
            unit->SetLocalPosition({x, 0, 0});
        }
        return unit;
    }

    std::vector<std::shared_ptr<CharInvenData>> m_Records;
    harness::ClientHarness client;
};

}  // namespace game::stagetest
