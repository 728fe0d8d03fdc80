#include "core/LogoAniEvent.h"

#include "engine/Runtime.h"
#include "engine/Scenes.h"

namespace game {

void LogoAniEvent::EndLogoAniEvent() { runtime().scenes().LoadScene(kMainSceneName); }

}  // namespace game
