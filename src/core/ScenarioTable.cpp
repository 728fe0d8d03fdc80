#include "core/ScenarioPlayer.h"
#include "raids/RaidsScenario.h"
#include "union/UnionScenario.h"
#include "items/ItemsScenario.h"
#include "raids/ConquestScenario.h"

namespace game {

// One line a scenario: its name, whether the device's guest has played before,
// and the task that plays it.
const std::vector<ScenarioPlayer::Scenario>& ScenarioPlayer::Scenarios() {
    static const std::vector<Scenario> table = {
        {kNewUser, false, &ScenarioPlayer::PlayNewUser},
        {kReturning, true, &ScenarioPlayer::PlayReturning},
        {UnionScenario::kName, true, &UnionScenario::Play},
        {ItemsScenario::kName, true, &ItemsScenario::Play},
        {RaidsScenario::kRaid, true, &RaidsScenario::PlayRaid},
        {RaidsScenario::kPvp, true, &RaidsScenario::PlayPvp},
        {RaidsScenario::kLogbridge, true, &RaidsScenario::PlayLogbridge},
        {ConquestScenario::kName, true, &ConquestScenario::Play},
    };
    return table;
}

}  // namespace game
