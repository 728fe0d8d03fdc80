#pragma once
// A marker component without behaviour.

#include "engine/Component.h"

namespace game {

class ObjPFX : public engine::Component {};

}  // namespace game
