#pragma once
// The holder of rotating help texts registered with the hub.  It keeps its
// fields for the scene; nothing rotates the texts.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace widgets {
class Label;
}

namespace game {

class HelpTextManager : public engine::Component {
public:
    bool m_InitGUI = false;
    widgets::Label* m_HelpTextLabel = nullptr;
    std::vector<std::string> m_HelpTextsList;
    float ChangeHelpTextTime = 0;
    int m_CurHelpTextCnt = 0;

    void InitGUI() {}

    GC_MESSAGES(engine::Component, engine::Method("InitGUI", &HelpTextManager::InitGUI))
};

}  // namespace game
