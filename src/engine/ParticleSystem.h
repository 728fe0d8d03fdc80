#pragma once
// A particle effect as state.  Playing starts its clock; a looping effect plays until
// stopped, a non-looping one for `duration` seconds of scaled time.  With
// playOnAwake it starts whenever its object becomes active, so hiding and showing
// an effect restarts it.

#include "engine/Component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    bool loop = true;
    float duration = 5;
    bool playOnAwake = true;

    // Plays (restarting), by default also every particle system below this object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool isPlaying() const;
    // Times Play started this effect (tests read it to see restarts).
    int playCount() const { return m_playCount; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaySelf();
    bool m_playing = false;
    double m_startedAt = 0;
    int m_playCount = 0;
};

}  // namespace engine
