#pragma once
// The union azit battle site window: the conquest war site window with the
// union azit battle's configuration, and the battle synchronisation it carries.

#include <string>

#include "raids/ConquestSiteWindow.h"
#include "raids/ConquestResultInfo.h"

namespace game {

struct UnionAzitTable;

class UnionAzitInfoWindow : public ConquestSiteWindow {
public:
    UnionAzitInfoWindow() : ConquestSiteWindow(ConquestWarConfig::UnionAzit()) {}
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject) {
        return Build(windowObject, ConquestWarConfig::UnionAzit());
    }

    ConquestMapWindow* MapWindow() const override;

    std::string RES_getunionazitinfo(const std::string& _Result, const std::string& _text) {
        return RES_SiteInfo(_Result, _text);
    }
    std::string RES_startunionazit(const std::string& _Result, const std::string& _text) {
        return RES_Start(_Result, _text);
    }
    std::string RES_regunionazitattack(const std::string& _Result, const std::string& _text) {
        return RES_Register(_Result, _text);
    }
    std::string RES_reportreducehp_UnionAzit(const std::string& _Result, const std::string& _text) {
        return RES_Report(_Result, _text);
    }
    std::string RES_unionazitattackerinfo(const std::string& _Result, const std::string& _text) {
        return RES_Poll(_Result, _text);
    }
    // The room's in-battle requests.
    engine::Task REQ_reportreducehp_UnionAzit() { return REQ_Report(); }
    engine::Task REQ_unionazitattackerinfo() { return REQ_Poll(); }

    // The site shown (not owned); null before the first opening.
    UnionAzitTable* m_pCurUAZ = nullptr;
    // The result page's record; no step of the game fills it.
    UnionAzitResultInfo m_UnionAzitResultInfo;

protected:
    void KeepSite(const ConquestSite& site) override;
};

}  // namespace game
