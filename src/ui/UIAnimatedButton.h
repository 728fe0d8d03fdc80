#pragma once
// A button that notes whether the pointer is over it ("OnHover") and writes
// it to the log.

#include <string>

#include "engine/Component.h"

namespace game {

class UIAnimatedButton : public engine::Component {
public:
    // Kept with the scene; not used.
    std::string HoverNamePrefix;
    std::string ExitNamePrefix;
    engine::Component* anime = nullptr;

    bool m_LastOver = false;

    void OnHover(bool isOver);

    GC_MESSAGES(engine::Component, engine::Method("OnHover", &UIAnimatedButton::OnHover))
};

}  // namespace game
