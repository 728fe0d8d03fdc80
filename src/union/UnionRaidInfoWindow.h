#pragma once
// Placeholder of UnionRaidInfoWindow until the unions feature is built: it answers the commands
// routed to it, each handler writing one debug line and reporting failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

struct UnionRaidTable;

class UnionRaidInfoWindow : public engine::Component {
public:
    std::string RES_reportreducehp_UnionRaid(const std::string& _Result, const std::string& _text);
    std::string RES_getunionraidinfo(const std::string& _Result, const std::string& _text);
    std::string RES_startunionraid(const std::string& _Result, const std::string& _text);
    std::string RES_regunionraidattack(const std::string& _Result, const std::string& _text);
    std::string RES_unionraidattackerinfo(const std::string& _Result, const std::string& _text);

    // The union raid site chosen for the current battle (not owned).
    UnionRaidTable* m_pCurURT = nullptr;
};

}  // namespace game
