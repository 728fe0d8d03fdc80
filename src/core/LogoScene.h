#pragma once
// The logo scene the client starts in: one object that plays the logo's
// animation and carries LogoAniEvent.  The clip's end event
// ("EndLogoAniEvent") loads the main scene in place of the logo scene.  The
// clip's length and event come from the clip-timing asset; without an entry
// there, the scene plays kDefaultSeconds so the start-up never stalls.

#include <string_view>

namespace engine {
class Runtime;
}

namespace game {

class LogoScene {
public:
    static constexpr const char* kSceneName = "Logo";
    static constexpr const char* kObjectName = "LogoAni";
    // The clip-timing entry of the logo's animation.
    static constexpr const char* kModel = "Logo";
    static constexpr const char* kClip = "LogoAni";
    static constexpr float kDefaultSeconds = 2.0f;

    // Registers the scene under its name (a registered builder replaces an earlier one).
    static void Register(engine::Runtime& runtime);
    // Registers the scene and loads it, naming the load on the log.
    static void Start(engine::Runtime& runtime);

private:
    static void Build(engine::Runtime& runtime);
    // The clip's timing with its end event: the asset's, or the default one.
    static void EnsureClipTiming(engine::Runtime& runtime);
};

}  // namespace game
