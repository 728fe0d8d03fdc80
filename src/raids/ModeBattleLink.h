#pragma once
// What the raid, PvP and logbridge modes ask of the battle runtime and of the
// room: the battle groups, the granted start record, a random battle map, the
// mode's start and end requests, and opening the room on a stage row the mode
// built.  One place for these calls: each goes straight to the hub's battle
// manager or room, and does nothing while the scene has none.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "data/CharInvenData.h"
#include "engine/Task.h"
#include "stage/ServerStageStartInfo.h"
#include "stage/StageType.h"

namespace engine {
class Component;
}

namespace game {

struct StageStateTable;

class ModeBattleLink {
public:
    using Party = std::array<std::shared_ptr<CharInvenData>, 4>;
    struct Group {
        Party heroes{};
        int princessCostumIndex = 0;
        std::string userName;
        int battleRating = 0;
        std::string artifactState;
        int princeATKLevel = 0;
        int princeHPLevel = 0;
    };

    ModeBattleLink() = delete;

    // The player becomes ally group 0 and every other group slot is cleared.
    static void ResetGroupInfo(const engine::Component& owner);
    static void SetGroupInfo(const engine::Component& owner, bool isAlly, int group, const Group& data);
    static void SetServerStageStartInfo(const engine::Component& owner, std::shared_ptr<ServerStageStartInfo> info);
    // A battle map, uniform in 1..11.
    static int RandomMapIndex(const engine::Component& owner);
    // Sets the room's battle type and opens it on a copy of the row.
    static void OpenStage(const engine::Component& owner, StageType type, const StageStateTable& row);
    // Hands the mode's start and end requests to the room.
    static void SetModeRequests(const engine::Component& owner, StageType type, std::function<engine::Task()> start,
                                std::function<engine::Task()> endReport);
};

}  // namespace game
