#pragma once
// The random raid site window: the conquest war site window with the
// random raid's configuration, and the battle synchronisation it carries.

#include <string>

#include "raids/ConquestSiteWindow.h"

namespace game {

struct RandomRaidTable;

class RandomRaidInfoWindow : public ConquestSiteWindow {
public:
    RandomRaidInfoWindow() : ConquestSiteWindow(ConquestWarConfig::RandomRaid()) {}
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject) {
        return Build(windowObject, ConquestWarConfig::RandomRaid());
    }

    ConquestMapWindow* MapWindow() const override;

    std::string RES_getrandomraidinfo(const std::string& _Result, const std::string& _text) {
        return RES_SiteInfo(_Result, _text);
    }
    std::string RES_startrandomraid(const std::string& _Result, const std::string& _text) {
        return RES_Start(_Result, _text);
    }
    std::string RES_regrandomraidattack(const std::string& _Result, const std::string& _text) {
        return RES_Register(_Result, _text);
    }
    std::string RES_reportreducehp_RandomRaid(const std::string& _Result, const std::string& _text) {
        return RES_Report(_Result, _text);
    }
    std::string RES_randomraidattackerinfo(const std::string& _Result, const std::string& _text) {
        return RES_Poll(_Result, _text);
    }
    // The room's in-battle requests.
    engine::Task REQ_reportreducehp_RandomRaid() { return REQ_Report(); }
    engine::Task REQ_randomraidattackerinfo() { return REQ_Poll(); }

    // The site shown (not owned); null before the first opening.
    RandomRaidTable* m_pCurRRD = nullptr;

protected:
    void KeepSite(const ConquestSite& site) override;
};

}  // namespace game
