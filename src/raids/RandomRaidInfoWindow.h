#pragma once
// Placeholder of RandomRaidInfoWindow until the raids, azit battles, PvP and logbridge feature is
// built: it answers the commands routed to it, each handler writing one debug line and reporting
// failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

struct RandomRaidTable;

class RandomRaidInfoWindow : public engine::Component {
public:
    std::string RES_reportreducehp_RandomRaid(const std::string& _Result, const std::string& _text);
    std::string RES_getrandomraidinfo(const std::string& _Result, const std::string& _text);
    std::string RES_startrandomraid(const std::string& _Result, const std::string& _text);
    std::string RES_regrandomraidattack(const std::string& _Result, const std::string& _text);
    std::string RES_randomraidattackerinfo(const std::string& _Result, const std::string& _text);

    // The random raid area chosen for the current battle (not owned).
    RandomRaidTable* m_pCurRRD = nullptr;
};

}  // namespace game
