#pragma once
// Placeholder of Stage until the stages and dungeons feature is built: it
// answers the commands routed to it, each handler writing one debug line and
// reporting failure ("0"), and gives the current stage row and battle mode.

#include <string>

#include "data/StageRows.h"
#include "engine/Component.h"
#include "stage/GAMEROOMSTATE.h"
#include "stage/StageType.h"

namespace game {

class Stage : public engine::Component {
public:
    Stage();

    // The current stage row of the hub's Stage; when none is set (or there is
    // no Stage), a row that is not stored, with floor 0 and monster level 1.
    static const StageStateTable& GetCurStageTable();

    std::string RES_StartStage(const std::string& _Result, const std::string& _text);

    StageType m_StageType = StageType::Normal;
    // The row of the stage being played (not owned); null when none is set.
    StageStateTable* m_CurStageTable = nullptr;

    // The stage mine whose upgrade run is being entered; -1 for an ordinary stage run.
    int m_isMineUpdateStageIndex = -1;
    // The mode of the hub's stage is one of the raid types (Raid, Azit, TestAzit,
    // UnionBattle, TestUnionBattle, UnionRaid, TestUnionRaid, RandomRaid).
    static bool isRaidType();

    // The room state; SetState records it (the room's state machine is not built yet).
    GAMEROOMSTATE m_RoomState = GAMEROOMSTATE::NONE;
    void SetState(GAMEROOMSTATE _State);

    // Whether OpenStage runs a battle; false while it only writes its debug line.
    static constexpr bool kRunsBattles = false;
    // Not built yet: each of these only writes its debug line.
    void OpenStage(StageStateTable* _pSST);
    void Clear();
};

}  // namespace game
