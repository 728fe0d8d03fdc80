#pragma once
// The logo scene's script: when the logo animation ends, its end event calls
// EndLogoAniEvent by name, which loads the main scene "marbletop" in place of
// the logo scene.  Nothing happens at creation or per frame.

#include "engine/Component.h"

namespace game {

class LogoAniEvent : public engine::Component {
public:
    static constexpr const char* kMainSceneName = "marbletop";

    void EndLogoAniEvent();

    GC_MESSAGES(engine::Component, engine::Method("EndLogoAniEvent", &LogoAniEvent::EndLogoAniEvent))
};

}  // namespace game
