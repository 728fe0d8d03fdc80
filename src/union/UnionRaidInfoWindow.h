#pragma once
// The union raid site window: the conquest war site window with the
// union raid's configuration, and the battle synchronisation it carries.

#include <string>

#include "raids/ConquestSiteWindow.h"
#include "raids/ConquestResultInfo.h"

namespace game {

struct UnionRaidTable;

class UnionRaidInfoWindow : public ConquestSiteWindow {
public:
    UnionRaidInfoWindow() : ConquestSiteWindow(ConquestWarConfig::UnionRaid()) {}
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject) {
        return Build(windowObject, ConquestWarConfig::UnionRaid());
    }

    ConquestMapWindow* MapWindow() const override;

    std::string RES_getunionraidinfo(const std::string& _Result, const std::string& _text) {
        return RES_SiteInfo(_Result, _text);
    }
    std::string RES_startunionraid(const std::string& _Result, const std::string& _text) {
        return RES_Start(_Result, _text);
    }
    std::string RES_regunionraidattack(const std::string& _Result, const std::string& _text) {
        return RES_Register(_Result, _text);
    }
    std::string RES_reportreducehp_UnionRaid(const std::string& _Result, const std::string& _text) {
        return RES_Report(_Result, _text);
    }
    std::string RES_unionraidattackerinfo(const std::string& _Result, const std::string& _text) {
        return RES_Poll(_Result, _text);
    }
    // The room's in-battle requests.
    engine::Task REQ_reportreducehp_UnionRaid() { return REQ_Report(); }
    engine::Task REQ_unionraidattackerinfo() { return REQ_Poll(); }

    // The site shown (not owned); null before the first opening.
    UnionRaidTable* m_pCurURT = nullptr;
    // The result page's record; no step of the game fills it.
    UnionRaidResultInfo m_UnionRaidResultInfo;

protected:
    void KeepSite(const ConquestSite& site) override;
};

}  // namespace game
