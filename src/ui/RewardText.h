#pragma once
// Placeholder of one floating notice line until the floating notices are built:
// it keeps its text and whether it is in use; the rise and fade are not built.

#include <string>

#include "engine/Component.h"

namespace widgets {
class Label;
}

namespace game {

class RewardText : public engine::Component {
public:
    bool m_Enable = false;                      // the line is in use
    widgets::Label* m_MessageLabel = nullptr;  // shows the text

    // Shows the text on this line.
    void initialize(const std::string& text);
    void Enable() { m_Enable = true; }
};

}  // namespace game
