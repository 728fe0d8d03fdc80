/*
 * Keeps playback as a flag and a start time on the runtime's scaled clock; isPlaying works out the
 * rest when asked, so no update is needed.
 */
#include "engine/ParticleSystem.h"

#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace engine {

void ParticleSystem::PlaySelf() {
    m_playing = true;
    m_startedAt = runtime().time().time;
    ++m_playCount;
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlaySelf();
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) p->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren) {
        m_playing = false;
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) p->m_playing = false;
}

bool ParticleSystem::isPlaying() const {
    if (!m_playing || !isActiveAndEnabled()) return false;
    // With duration 5, a one-shot started at 10 still plays at 14.9 and is over at 15, though
    // m_playing stays true.
    return loop || runtime().time().time - m_startedAt < duration;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() { m_playing = false; }

}  // namespace engine
