#pragma once
// Placeholder of AzitInfoWindow until the raids, azit battles, PvP and logbridge feature is
// built: it answers the commands routed to it, each handler writing one debug line and reporting
// failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

struct AzitTable;

class AzitInfoWindow : public engine::Component {
public:
    std::string RES_getazitinfo(const std::string& _Result, const std::string& _text);
    std::string RES_startazit(const std::string& _Result, const std::string& _text);
    std::string RES_regazitattack(const std::string& _Result, const std::string& _text);
    std::string RES_reportreducehp(const std::string& _Result, const std::string& _text);
    std::string RES_azitattackerinfo(const std::string& _Result, const std::string& _text);

    // The azit site chosen for the current battle (not owned).
    AzitTable* m_pCurAZT = nullptr;
};

}  // namespace game
