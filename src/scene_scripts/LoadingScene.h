#pragma once
// The marker script of the loading scene; it does nothing.

#include "engine/Component.h"

namespace game {

class LoadingScene : public engine::Component {};

}  // namespace game
