#include "ui/SFXManager.h"

#include "engine/Audio.h"
#include "engine/Runtime.h"

namespace game {

namespace {
constexpr float kEffectVolume = 0.3f;
}

void SFXManager::PlaySound(const std::string& name, bool /*ignoreOption*/, float pitch) {
    runtime().audio().PlayOneShot(name, kEffectVolume, pitch);
}

}  // namespace game
