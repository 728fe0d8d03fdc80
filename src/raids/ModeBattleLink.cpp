#include "raids/ModeBattleLink.h"

#include "battle/BattleManager.h"
#include "core/Main.h"
#include "core/PendingCall.h"
#include "data/StageRows.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "stage/Stage.h"

namespace game {

void ModeBattleLink::ResetGroupInfo(const engine::Component& owner) {
    [&]<class Battle>(Battle* battle) {
        if constexpr (requires { battle->ResetGroupInfo(); }) {
            if (battle != nullptr) battle->ResetGroupInfo();
        } else {
            PendingCall::Report(owner, "BattleManager::ResetGroupInfo");
        }
    }(Main::m_BattleManager);
}

void ModeBattleLink::SetGroupInfo(const engine::Component& owner, bool isAlly, int group, const Group& data) {
    [&]<class Battle>(Battle* battle) {
        if constexpr (requires {
                          battle->SetGroupInfo(isAlly, group, data.heroes, data.princessCostumIndex, data.userName,
                                               data.battleRating, data.artifactState, data.princeATKLevel,
                                               data.princeHPLevel);
                      }) {
            if (battle != nullptr)
                battle->SetGroupInfo(isAlly, group, data.heroes, data.princessCostumIndex, data.userName,
                                     data.battleRating, data.artifactState, data.princeATKLevel, data.princeHPLevel);
        } else {
            PendingCall::Report(owner, "BattleManager::SetGroupInfo");
        }
    }(Main::m_BattleManager);
}

void ModeBattleLink::SetServerStageStartInfo(const engine::Component& owner,
                                             std::shared_ptr<ServerStageStartInfo> info) {
    [&]<class Battle>(Battle* battle) {
        if constexpr (requires { battle->SetServerStageStartInfo(std::move(info)); }) {
            if (battle != nullptr) battle->SetServerStageStartInfo(std::move(info));
        } else {
            // The room reads the granted record from the battle runtime.
            if (battle != nullptr) battle->m_ServerStageStartInfo = std::move(info);
            PendingCall::Report(owner, "BattleManager::SetServerStageStartInfo");
        }
    }(Main::m_BattleManager);
}

int ModeBattleLink::RandomMapIndex(const engine::Component& owner) {
    return [&]<class Battle>(Battle* battle) {
        if constexpr (requires { battle->RandomMapIndex(); }) {
            if (battle != nullptr) return battle->RandomMapIndex();
        }
        return owner.runtime().gameRandom().Range(1, 12);
    }(Main::m_BattleManager);
}

void ModeBattleLink::OpenStage(const engine::Component& owner, StageType type, const StageStateTable& row) {
    Stage* stage = Main::m_Stage;
    if (stage == nullptr) return;
    stage->m_StageType = type;
    [&]<class Room>(Room* room) {
        if constexpr (requires { room->OpenOwnStage(row); }) {
            room->OpenOwnStage(row);
        } else {
            PendingCall::Report(owner, "Stage::OpenOwnStage");
        }
    }(stage);
}

void ModeBattleLink::SetModeRequests(const engine::Component& owner, StageType type,
                                     std::function<engine::Task()> start, std::function<engine::Task()> endReport) {
    [&]<class Room>(Room* room) {
        if constexpr (requires { typename Room::ModeRequests; }) {
            if (room == nullptr) return;
            typename Room::ModeRequests requests;
            requests.start = std::move(start);
            requests.endReport = std::move(endReport);
            room->SetModeRequests(type, std::move(requests));
        } else {
            PendingCall::Report(owner, "Stage::SetModeRequests");
        }
    }(Main::m_Stage);
}

}  // namespace game
