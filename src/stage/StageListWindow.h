#pragma once
// Placeholder of StageListWindow until the stages and dungeons feature is built: it answers the
// commands routed to it, each handler writing one debug line and reporting failure ("0"). Its
// other operations only write their debug line.

#include <string>

#include "engine/Component.h"

namespace game {

struct StageStateTable;

class StageListWindow : public engine::Component {
public:
    std::string RES_getstageclearruby(const std::string& _Result, const std::string& _text);
    void ClickEnterStage(StageStateTable* _SST);

    // Not built yet: each of these only writes its debug line.
    void CloseWindow();
};

}  // namespace game
