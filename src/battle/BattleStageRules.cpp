/*
 * Answers the battle's questions from the Stage and the option window, read anew at each call so
 * that no answer goes stale here.
 */
#include "battle/BattleStageRules.h"

#include "core/Main.h"
#include "stage/Stage.h"
#include "ui/OptionWindow.h"

namespace game {

StageType BattleStageRules::Type() { return Main::m_Stage ? Main::m_Stage->m_StageType : StageType::Normal; }

const StageStateTable& BattleStageRules::StageRow() { return Stage::GetCurStageTable(); }

bool BattleStageRules::isRaidType() { return Stage::isRaidType(); }

bool BattleStageRules::isAzitType() { return Stage::isAzitType(); }

bool BattleStageRules::isAzitType_includeTest() { return Stage::isAzitType_includeTest(); }

// Without a Stage, Type() gives Normal, so this is false.
bool BattleStageRules::isPlayerBattle() { return Type() == StageType::PVP || Type() == StageType::LogBridge; }

// No Stage counts as not playing, and the test guards the read after it.
bool BattleStageRules::isRoomPlaying() { return Main::m_Stage && Main::m_Stage->m_RoomState == GAMEROOMSTATE::PLAYING; }

bool BattleStageRules::isOptionOn(OptionTypeIndex _Option) {
    return Main::m_OptionWindow == nullptr || Main::m_OptionWindow->GetOptionOnOffState(_Option);
}

}  // namespace game
