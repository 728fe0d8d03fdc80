/*
 * Answers the SpriteToGray message with a log line, whatever its argument.
 */
#include "ui/UIToggleSpriteGray.h"

#include "engine/Runtime.h"

namespace game {

void UIToggleSpriteGray::SpriteToGray(bool) { runtime().log().Debug("OK"); }

}  // namespace game
