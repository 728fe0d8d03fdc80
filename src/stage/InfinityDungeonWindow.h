#pragma once
// Placeholder of InfinityDungeonWindow until the stages and dungeons feature is built: it answers
// the commands routed to it, each handler writing one debug line and reporting failure ("0"). Its
// other operations only write their debug line.

#include <string>

#include "engine/Component.h"
#include "engine/Task.h"
#include "stage/InfinityDungeonBossData.h"

namespace game {

class InfinityDungeonWindow : public engine::Component {
public:
    std::string RES_infinitydungeonranking(const std::string& _Result, const std::string& _text);
    std::string RES_StartInfinityDungeon(const std::string& _Result, const std::string& _text);
    std::string RES_EndInfinityDungeon(const std::string& _Result, const std::string& _text);
    engine::Task REQ_StartInfinityDungeon();

    // The player's endless-dungeon record; its last boss level is the monster level of the dungeon.
    InfinityDungeonBossData m_InfinityDungeonBossData;

    // Not built yet: each of these only writes its debug line.
    void OpenWindow();
};

}  // namespace game
