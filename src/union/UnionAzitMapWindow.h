#pragma once
// The union azit battle map: the conquest war map with the union azit battle's configuration.

#include <string>

#include "raids/ConquestMapWindow.h"

namespace game {

class UnionAzitMapWindow : public ConquestMapWindow {
public:
    UnionAzitMapWindow() : ConquestMapWindow(ConquestWarConfig::UnionAzit()) {}
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject) {
        return Build(windowObject, ConquestWarConfig::UnionAzit());
    }

    ConquestSiteWindow* SiteWindow() const override;
    std::string RES_getunionazittableinfo(const std::string& _Result, const std::string& _text) {
        return RES_TableInfo(_Result, _text);
    }

    // The war schedule under its own names (the sign-in answer writes some of them).
    int& m_UnionAzitBattleState = m_Schedule.state;
    int& m_UnionAzitBattleUniqueIndex = m_Schedule.uniqueIndex;
    int& m_NextUnionAzitBattleTime = m_Schedule.startTime;
    int& m_NextUnionAzitBattleEndTime = m_Schedule.endTime;
};

}  // namespace game
