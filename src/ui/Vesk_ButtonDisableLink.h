#pragma once
// Marks a label below a button whose colour follows the button's enabled state
// (white while enabled, grey while disabled); the shared button helper reads
// these markers.  No fields, no behaviour.

#include "engine/Component.h"

namespace game {

class Vesk_ButtonDisableLink : public engine::Component {};

}  // namespace game
