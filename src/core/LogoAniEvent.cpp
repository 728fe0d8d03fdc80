/*
 * Logs the main scene's name and loads that scene once the logo clip ends.
 */
#include "core/LogoAniEvent.h"

#include "core/RoadLog.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"

namespace game {

void LogoAniEvent::EndLogoAniEvent() {
    runtime().log().Debug(RoadLog::SceneLine(kMainSceneName));
    runtime().scenes().LoadScene(kMainSceneName);
}

}  // namespace game
