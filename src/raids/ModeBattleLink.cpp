/*
 * Forwards calls from the battle modes to the battle manager or the stage held by Main, looking
 * the target up on each call and keeping no state.
 */
#include "raids/ModeBattleLink.h"

#include <utility>

#include "battle/BattleManager.h"
#include "core/Main.h"
#include "data/StageRows.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "stage/Stage.h"

namespace game {

void ModeBattleLink::ResetGroupInfo(const engine::Component&) {
    if (BattleManager* battle = Main::m_BattleManager) battle->ResetGroupInfo();
}

void ModeBattleLink::SetGroupInfo(const engine::Component&, bool isAlly, int group, const Group& data) {
    if (BattleManager* battle = Main::m_BattleManager)
        battle->SetGroupInfo(isAlly, group, data.heroes, data.princessCostumIndex, data.userName, data.battleRating,
                             data.artifactState, data.princeATKLevel, data.princeHPLevel);
}

// The record is taken by value and moved on; without a battle manager this reference to it is
// simply released on return.
void ModeBattleLink::SetServerStageStartInfo(const engine::Component&, std::shared_ptr<ServerStageStartInfo> info) {
    if (BattleManager* battle = Main::m_BattleManager) battle->SetServerStageStartInfo(std::move(info));
}

int ModeBattleLink::RandomMapIndex(const engine::Component& owner) {
    if (BattleManager* battle = Main::m_BattleManager) return battle->RandomMapIndex();
    // Range leaves out its upper bound, so 12 makes 11 the highest map. This draw is used only
    // when no battle manager can choose.
    return owner.runtime().gameRandom().Range(1, 12);
}

void ModeBattleLink::OpenStage(const engine::Component&, StageType type, const StageStateTable& row) {
    Stage* stage = Main::m_Stage;
    if (stage == nullptr) return;
    // Set before the stage opens, so that the type is already in place while OpenOwnStage runs.
    stage->m_StageType = type;
    stage->OpenOwnStage(row);
}

void ModeBattleLink::SetModeRequests(const engine::Component&, StageType type, std::function<engine::Task()> start,
                                     std::function<engine::Task()> endReport) {
    if (Stage* stage = Main::m_Stage) stage->SetModeRequests(type, std::move(start), std::move(endReport));
}

}  // namespace game
