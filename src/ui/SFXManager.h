#pragma once
// Placeholder of SFXManager until the sounds are built: every sound plays once
// through the engine's one-shot player; the sound table and the sound options
// are not consulted yet.

#include <string>

#include "engine/Component.h"

namespace game {

class SFXManager : public engine::Component {
public:
    void PlaySound(const std::string& name, bool ignoreOption, float pitch);
};

}  // namespace game
