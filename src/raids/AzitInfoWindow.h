#pragma once
// The clan azit battle site window: the conquest war site window with the
// clan azit battle's configuration, and the battle synchronisation it carries.

#include <string>

#include "raids/ConquestSiteWindow.h"
#include "raids/ConquestResultInfo.h"

namespace game {

struct AzitTable;

class AzitInfoWindow : public ConquestSiteWindow {
public:
    AzitInfoWindow() : ConquestSiteWindow(ConquestWarConfig::ClanAzit()) {}
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject) {
        return Build(windowObject, ConquestWarConfig::ClanAzit());
    }

    ConquestMapWindow* MapWindow() const override;

    std::string RES_getazitinfo(const std::string& _Result, const std::string& _text) {
        return RES_SiteInfo(_Result, _text);
    }
    std::string RES_startazit(const std::string& _Result, const std::string& _text) {
        return RES_Start(_Result, _text);
    }
    std::string RES_regazitattack(const std::string& _Result, const std::string& _text) {
        return RES_Register(_Result, _text);
    }
    std::string RES_reportreducehp(const std::string& _Result, const std::string& _text) {
        return RES_Report(_Result, _text);
    }
    std::string RES_azitattackerinfo(const std::string& _Result, const std::string& _text) {
        return RES_Poll(_Result, _text);
    }
    // The room's in-battle requests.
    engine::Task REQ_reportreducehp() { return REQ_Report(); }
    engine::Task REQ_azitattackerinfo() { return REQ_Poll(); }

    // The site shown (not owned); null before the first opening.
    AzitTable* m_pCurAZT = nullptr;
    // The result page's record; no step of the game fills it.
    AzitResultInfo m_AzitResultInfo;

protected:
    void KeepSite(const ConquestSite& site) override;
};

}  // namespace game
