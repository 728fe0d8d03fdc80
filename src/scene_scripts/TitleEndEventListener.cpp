/*
 * Writes one informational log line when the title animation ends.
 */
#include "scene_scripts/TitleEndEventListener.h"

#include "engine/Runtime.h"

namespace game {

void TitleEndEventListener::TitleEndEvent() { runtime().log().Info("TitleEndEvent"); }

}  // namespace game
