#include "core/ScenarioPlayer.h"
#include "items/ItemsScenario.h"

namespace game {

// One line a scenario: its name, whether the device's guest has played before,
// and the task that plays it.
const std::vector<ScenarioPlayer::Scenario>& ScenarioPlayer::Scenarios() {
    static const std::vector<Scenario> table = {
        {kNewUser, false, &ScenarioPlayer::PlayNewUser},
        {kReturning, true, &ScenarioPlayer::PlayReturning},
        {ItemsScenario::kName, true, &ItemsScenario::Play},
    };
    return table;
}

}  // namespace game
