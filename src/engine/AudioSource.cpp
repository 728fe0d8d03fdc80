/*
 * Ties a lazily made channel to the component's life: enabling may start it, disabling stops it.
 */
#include "engine/AudioSource.h"

#include "engine/Audio.h"
#include "engine/Runtime.h"

namespace engine {

AudioChannel& AudioSource::channel() {
    // Made on first use, so settings can be written before Awake runs.
    if (!m_channel) m_channel = std::make_unique<AudioChannel>(runtime().audio());
    return *m_channel;
}

void AudioSource::Awake() { channel(); }

void AudioSource::OnEnable() {
    // Runs at every enable, so re-enabling restarts the clip.
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::PlayOneShot(std::string_view clip, float volumeScale) {
    AudioChannel& c = channel();
    runtime().audio().Record({std::string(clip), c.volume * volumeScale, c.pitch, false, c.mute, PlayKind::OneShot});
}

}  // namespace engine
