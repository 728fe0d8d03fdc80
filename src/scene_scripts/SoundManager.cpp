/*
 * Routes a request by sound identifier to one of the referenced containers, which does the actual
 * playing. Awake claims the singleton, and PlaySound drops requests made to an instance that is
 * not the live one.
 */
#include "scene_scripts/SoundManager.h"

#include "scene_scripts/SoundContainer.h"

namespace game {

void SoundManager::Awake() { ClaimInstance(); }

void SoundManager::PlaySound(bool a_play, Sounds a_sound, bool a_loop, float a_minPitch, float a_maxPitch,
                             bool a_playInstantly) {
    if (!isInstance()) return;
    if (SoundContainer* container = ContainerOf(a_sound))
        container->Play(a_play, a_loop, a_minPitch, a_maxPitch, a_playInstantly);
}

SoundContainer* SoundManager::ContainerOf(Sounds sound) const {
    switch (sound) {
        case Sounds::MUSIC_IN_GAME: return m_musicInGame.get();
        case Sounds::SFX_BIRD_SELECT: return m_sfxBirdSelect.get();
        case Sounds::SFX_EGG_GENERATE: return m_sfxEggGenerate.get();
        case Sounds::SFX_EGG_SELECT: return m_sfxEggSelect.get();
        case Sounds::SFX_EGG_USE: return m_sfxEggUse.get();
        case Sounds::Star_Cost: return m_sfxStarCost.get();
    }
    // A value cast from outside the enum ends here, and PlaySound then does nothing.
    return nullptr;
}

}  // namespace game
