#pragma once
// A sound source on a scene object (effects, projectiles, sound containers).
// It plays through the runtime's Audio and is recorded there.

#include "engine/AudioChannel.h"
#include "engine/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;

    // The voice: clip, volume, pitch, loop, mute, Play, Stop, isPlaying.
    AudioChannel& channel();
    bool playOnAwake = false;

    void Play() { channel().Play(); }
    void Stop() { channel().Stop(); }
    bool isPlaying() const { return m_channel && m_channel->isPlaying(); }
    // A sound over what this source plays, at volume * volumeScale.
    void PlayOneShot(std::string_view clip, float volumeScale = 1);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<AudioChannel> m_channel;
};

}  // namespace engine
