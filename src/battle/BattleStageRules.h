#pragma once
// The questions the battle asks of the hub: the Stage's type, stage row, mode
// families and room state, and the options that change what a hit shows.

#include "stage/GAMEROOMSTATE.h"
#include "ui/OptionTypeIndex.h"
#include "stage/StageType.h"

namespace game {

struct StageStateTable;

class BattleStageRules {
public:
    BattleStageRules() = delete;

    // Normal when there is no Stage.
    static StageType Type();
    static const StageStateTable& StageRow();
    // Single-boss battles: Raid, Azit, TestAzit, UnionBattle, TestUnionBattle,
    // UnionRaid, TestUnionRaid, RandomRaid.
    static bool isRaidType();
    // Azit, UnionBattle, UnionRaid, RandomRaid.
    static bool isAzitType();
    // The conquest modes: isAzitType and TestAzit, TestUnionBattle, TestUnionRaid.
    static bool isAzitType_includeTest();
    // PVP and LogBridge: player against player.
    static bool isPlayerBattle();
    static bool isRoomPlaying();
    // An option of the options window; every option counts as on without one.
    static bool isOptionOn(OptionTypeIndex _Option);
};

}  // namespace game
