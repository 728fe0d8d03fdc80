#pragma once
// The clan azit battle map: the conquest war map with the clan azit battle's configuration.

#include <string>

#include "raids/ConquestMapWindow.h"

namespace game {

class AzitMapWindow : public ConquestMapWindow {
public:
    AzitMapWindow() : ConquestMapWindow(ConquestWarConfig::ClanAzit()) {}
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject) {
        return Build(windowObject, ConquestWarConfig::ClanAzit());
    }

    ConquestSiteWindow* SiteWindow() const override;
    std::string RES_getazittableinfo(const std::string& _Result, const std::string& _text) {
        return RES_TableInfo(_Result, _text);
    }

    // The war schedule under its own names (the sign-in answer writes some of them).
    int& m_AzitBattleState = m_Schedule.state;
    int& m_AzitBattleUniqueIndex = m_Schedule.uniqueIndex;
    int& m_NextAzitBattleTime = m_Schedule.startTime;
    int& m_NextAzitBattleEndTime = m_Schedule.endTime;
};

}  // namespace game
