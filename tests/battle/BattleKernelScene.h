#pragma once
// A battle on the sample data without the room controller: the runtime on a
// manual clock, the tables of the asset folder, the hub's Stage on a normal
// stage whose monster group has a boss line, and the battle kernel.  A party
// of four (hero rows 0..3) and the princess (hero row 60) fight the group's
// lines at 1/30 s frames.

#include <memory>

#include "battle/BattleKernel.h"
#include "battle/BattleManager.h"
#include "core/Main.h"
#include "data/CharInvenData.h"
#include "data/GameTableManager.h"
#include "data/StageRows.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "stage/ServerStageStartInfo.h"
#include "stage/Stage.h"

namespace game::battletest {

class BattleKernelScene {
public:
    static constexpr double kFrame = 1.0 / 30;
    static constexpr int kPrinceRow = 60;
    static constexpr long kFrameLimit = 30 * 900;

    explicit BattleKernelScene(unsigned seed = 7) : runtime(clock, engine::RuntimeConfig{"", seed, 2}) {
        Main::ResetRegistry();
        engine::SceneObject* hub = runtime.CreateObject("Hub");
        tables = hub->AddComponent<GameTableManager>();
        stage = hub->AddComponent<Stage>();
        Main::m_GameTableManager = tables;
        Main::m_Stage = stage;
        runtime.Step();
        tables->LoadGameTable(1);
        stageRow = BattleKernel::FirstStageWithBossLine();
        stage->m_CurStageTable = stageRow;
        kernel = BattleKernel::Create(runtime);
        runtime.Step();
        for (int i = 0; i < 4; ++i) party[i] = Hero(i, 60000);
        princess = Hero(kPrinceRow, 0);
    }
    ~BattleKernelScene() { Main::ResetRegistry(); }

    std::shared_ptr<CharInvenData> Hero(int row, int exp) { return BattleKernel::MakeRecord(row, exp, 3); }

    std::shared_ptr<ServerStageStartInfo> Grant(int gold, int exp, std::array<int, 4> items) const {
        auto grant = std::make_shared<ServerStageStartInfo>();
        grant->m_StageIndex = stageRow->m_Floor;
        grant->m_DropCoinCnt = gold;
        grant->m_ExpValue = exp;
        grant->m_ItemDropCnt.assign(items.begin(), items.end());
        return grant;
    }

    // Sets up and starts the normal stage with the party and the princess.
    void StartStage(std::shared_ptr<ServerStageStartInfo> grant) {
        kernel->BeginBattle(std::move(grant));
        for (int i = 0; i < 4; ++i) kernel->AddAlly(party[i].get(), 0, i);
        kernel->AddAlly(princess.get(), 0, BattleManager::kPrincePosition);
        kernel->SetMonsterGroup(tables->Find_MGT_Table(stageRow->m_iMGT_Index), stageRow->m_CustomBoss);
        kernel->StartPlay();
    }

    void Frame() {
        clock.Advance(kFrame);
        runtime.Step();
    }

    // Steps until a side is gone; returns the frames of play.
    long PlayToEnd() {
        long frames = 0;
        while (kernel->m_Outcome == BattleKernel::Outcome::Playing && frames < kFrameLimit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    engine::ManualClock clock;
    engine::Runtime runtime;
    GameTableManager* tables = nullptr;
    Stage* stage = nullptr;
    StageStateTable* stageRow = nullptr;
    BattleKernel* kernel = nullptr;
    std::array<std::shared_ptr<CharInvenData>, 4> party;
    std::shared_ptr<CharInvenData> princess;
};

}  // namespace game::battletest
