#include "stage/Stage.h"

#include "core/Main.h"
#include "core/PendingFeature.h"

namespace game {

namespace {

StageStateTable MakeNoStageTable() {
    StageStateTable row;
    row.m_Floor = 0;
    row.m_iMonsterLevel = 1;
    return row;
}

}  // namespace

Stage::Stage() = default;

const StageStateTable& Stage::GetCurStageTable() {
    static const StageStateTable kNoStage = MakeNoStageTable();
    const Stage* stage = Main::m_Stage;
    return stage && stage->m_CurStageTable ? *stage->m_CurStageTable : kNoStage;
}

std::string Stage::RES_StartStage(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "Stage::RES_StartStage");
}

bool Stage::isRaidType() {
    if (!Main::m_Stage) return false;
    switch (Main::m_Stage->m_StageType) {
        case StageType::Raid:
        case StageType::Azit:
        case StageType::TestAzit:
        case StageType::UnionBattle:
        case StageType::TestUnionBattle:
        case StageType::UnionRaid:
        case StageType::TestUnionRaid:
        case StageType::RandomRaid:
            return true;
        default:
            return false;
    }
}

void Stage::SetState(GAMEROOMSTATE _State) {
    m_RoomState = _State;
    PendingFeature::Call(*this, "Stage::SetState entry actions");
}

void Stage::OpenStage(StageStateTable*) { PendingFeature::Call(*this, "Stage::OpenStage"); }

void Stage::Clear() { PendingFeature::Call(*this, "Stage::Clear"); }

}  // namespace game
