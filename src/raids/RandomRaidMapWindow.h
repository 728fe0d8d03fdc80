#pragma once
// The random raid map: the conquest war map with the random raid's configuration.

#include <string>

#include "raids/ConquestMapWindow.h"

namespace game {

class RandomRaidMapWindow : public ConquestMapWindow {
public:
    RandomRaidMapWindow() : ConquestMapWindow(ConquestWarConfig::RandomRaid()) {}
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject) {
        return Build(windowObject, ConquestWarConfig::RandomRaid());
    }

    ConquestSiteWindow* SiteWindow() const override;
    std::string RES_getrandomraidtableinfo(const std::string& _Result, const std::string& _text) {
        return RES_TableInfo(_Result, _text);
    }

    // The war schedule under its own names (the sign-in answer writes some of them).
    int& m_RandomRaidBattleState = m_Schedule.state;
    int& m_RandomRaidBattleUniqueIndex = m_Schedule.uniqueIndex;
    int& m_NextRandomRaidBattleTime = m_Schedule.startTime;
    int& m_NextRandomRaidBattleEndTime = m_Schedule.endTime;
};

}  // namespace game
