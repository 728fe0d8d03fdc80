/*
 * Models a voice by its start time alone, with nothing ticking.
 */
#include "engine/AudioChannel.h"

#include "engine/Audio.h"

namespace engine {

void AudioChannel::Play() {
    if (clip.empty()) return;
    m_playing = true;
    m_startedAt = m_audio->now();
    m_audio->Record({clip, volume, pitch, loop, mute, this == &m_audio->music() ? PlayKind::Music : PlayKind::Source});
}

bool AudioChannel::isPlaying() const {
    if (!m_playing) return false;
    if (loop) return true;
    float length = m_audio->ClipLength(clip);
    if (length <= 0) return true;
    // A pitch of zero or below counts as 1; a 3 s clip at pitch 2 ends after 1.5 s.
    double rate = pitch > 0 ? pitch : 1.0;
    return m_audio->now() - m_startedAt < length / rate;
}

}  // namespace engine
