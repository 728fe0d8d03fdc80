#pragma once
// A persistent scene singleton holding six sound containers, played and
// stopped by sound identifier.

#include "engine/Component.h"
#include "scene_scripts/PersistentSingleton.h"
#include "scene_scripts/Sounds.h"
#include "widgets/ComponentRef.h"

namespace game {

class SoundContainer;

class SoundManager : public engine::Component, public PersistentSingleton<SoundManager> {
public:
    widgets::ComponentRef<SoundContainer> m_musicInGame;
    widgets::ComponentRef<SoundContainer> m_sfxBirdSelect;
    widgets::ComponentRef<SoundContainer> m_sfxEggGenerate;
    widgets::ComponentRef<SoundContainer> m_sfxEggSelect;
    widgets::ComponentRef<SoundContainer> m_sfxEggUse;
    widgets::ComponentRef<SoundContainer> m_sfxStarCost;

    // Only on the live instance: SoundContainer::Play on the container of the
    // sound (none for an unknown identifier).
    void PlaySound(bool a_play, Sounds a_sound, bool a_loop, float a_minPitch, float a_maxPitch,
                   bool a_playInstantly);

    void Awake() override;

private:
    SoundContainer* ContainerOf(Sounds sound) const;
};

}  // namespace game
