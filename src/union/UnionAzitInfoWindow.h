#pragma once
// Placeholder of UnionAzitInfoWindow until the unions feature is built: it answers the commands
// routed to it, each handler writing one debug line and reporting failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

struct UnionAzitTable;

class UnionAzitInfoWindow : public engine::Component {
public:
    std::string RES_reportreducehp_UnionAzit(const std::string& _Result, const std::string& _text);
    std::string RES_getunionazitinfo(const std::string& _Result, const std::string& _text);
    std::string RES_startunionazit(const std::string& _Result, const std::string& _text);
    std::string RES_regunionazitattack(const std::string& _Result, const std::string& _text);
    std::string RES_unionazitattackerinfo(const std::string& _Result, const std::string& _text);

    // The union azit site chosen for the current battle (not owned).
    UnionAzitTable* m_pCurUAZ = nullptr;
};

}  // namespace game
