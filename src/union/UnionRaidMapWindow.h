#pragma once
// The union raid map: the conquest war map with the union raid's configuration.

#include <string>

#include "raids/ConquestMapWindow.h"

namespace game {

class UnionRaidMapWindow : public ConquestMapWindow {
public:
    UnionRaidMapWindow() : ConquestMapWindow(ConquestWarConfig::UnionRaid()) {}
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject) {
        return Build(windowObject, ConquestWarConfig::UnionRaid());
    }

    ConquestSiteWindow* SiteWindow() const override;
    std::string RES_getunionraidtableinfo(const std::string& _Result, const std::string& _text) {
        return RES_TableInfo(_Result, _text);
    }

    // The war schedule under its own names (the sign-in answer writes some of them).
    int& m_UnionRaidBattleState = m_Schedule.state;
    int& m_UnionRaidBattleUniqueIndex = m_Schedule.uniqueIndex;
    int& m_NextUnionRaidBattleTime = m_Schedule.startTime;
    int& m_NextUnionRaidBattleEndTime = m_Schedule.endTime;
};

}  // namespace game
