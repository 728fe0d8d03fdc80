#pragma once
// Test support: the whole client signed in to the development server's
// default game (a returning player in the lobby), on the manual clock, with
// helpers to enter a stage and to follow the room's states in virtual time.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/BattleManager.h"
#include "core/Lobby.h"
#include "core/Main.h"
#include "core/MainScene.h"
#include "core/ScenarioPlayer.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "engine/Runtime.h"
#include "harness/ClientHarness.h"
#include "platform/DeviceId.h"
#include "server/game/DefaultGame.h"
#include "server/game/PlayerFacts.h"
#include "stage/Stage.h"
#include "stage/StageListWindow.h"
#include "stage/StageResultWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/TalkWindowManager.h"

namespace game::stagetest {

// Records each room state when it is first seen in a frame's late step, with
// the game time of that frame (states a step passes through within one frame
// are seen by the next late step only when they last).
class RoomStateRecorder : public engine::Component {
public:
    struct Entry {
        GAMEROOMSTATE state;
        double time;
        float timeScale;
    };
    void LateUpdate() override {
        const Stage* stage = Main::m_Stage;
        if (stage == nullptr) return;
        if (!entries.empty() && entries.back().state == stage->m_RoomState) return;
        entries.push_back({stage->m_RoomState, runtime().time().time, runtime().time().timeScale});
    }
    const Entry* Find(GAMEROOMSTATE state) const {
        for (const Entry& entry : entries)
            if (entry.state == state) return &entry;
        return nullptr;
    }
    std::vector<Entry> entries;
};

class StageRoomFixture : public ::testing::Test {
protected:
    static harness::ClientHarnessOptions Options() {
        harness::ClientHarnessOptions options;
        options.deliverSignIns = true;
        return options;
    }

    StageRoomFixture() { game.Install(client.server()); }

    // Signs in as a returning player and waits for the lobby.
    void SignIn(int maxClearStage = 0) {
        devserver::DevPlayer known = game.player();
        known.accountId = client.scene().deviceId().Get();
        known.nickname = "Returning";
        known.maxClearStage = maxClearStage;
        known.raidTickets = 100;
        game.SetPlayer(known);
        auto* player = client.main().gameObject().AddComponent<ScenarioPlayer>();
        player->SetServerView([this] { return devserver::PlayerFacts::Of(game.player()); });
        ASSERT_TRUE(player->Play(ScenarioPlayer::kReturning, {}));
        ASSERT_TRUE(client.StepUntil([player] { return player->finished(); }, 20000));
        ASSERT_TRUE(player->reachedGoal()) << player->outcome();
        client.server().ClearRequests();
    }

    Stage& stage() { return *Main::m_Stage; }
    BattleManager& battle() { return *Main::m_BattleManager; }
    StageStateTable* Row(int floor) { return Main::m_GameTableManager->Find_SST_Table(floor); }
    double Now() { return client.runtime().time().time; }

    // Enters the stage as its row in the stage list does.
    void Enter(int floor) {
        StageStateTable* row = Row(floor);
        ASSERT_NE(row, nullptr);
        Main::m_StageListWindow->ClickEnterStage(row);
    }

    // Passes any talk on the screen.
    void PassTalk() {
        int touches = 0;
        while (Main::m_TalkWindowManager->m_isVisible && touches++ < 300) client.TapScreen(), client.Step(2);
    }

    // Steps until the room is in the state, passing talks; the scaled time it was reached.
    bool StepToState(GAMEROOMSTATE state, int frameLimit = 3000) {
        return client.StepUntil(
            [this, state] {
                if (Main::m_TalkWindowManager->m_isVisible) PassTalk();
                return stage().m_RoomState == state;
            },
            frameLimit);
    }

    std::vector<devserver::ServerRequest> RequestsFor(const std::string& command) {
        return client.server().RequestsFor(command);
    }

    devserver::DefaultGame game;  // outlives the server that calls it
    harness::ClientHarness client{Options()};
};

}  // namespace game::stagetest
