#pragma once
// One playing voice: a clip with volume, pitch, loop and mute.  The music source of
// Audio and every AudioSource component play through one.  Headless, "playing" is
// bookkeeping: a looping clip plays until stopped; a clip of known length (see
// Audio::RegisterClip) stops by itself after length / pitch seconds of real time;
// a clip of unknown length plays until stopped.

#include <string>

namespace engine {

class Audio;

class AudioChannel {
public:
    explicit AudioChannel(Audio& audio) : m_audio(&audio) {}

    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;

    // Plays the clip from its start (restarting it when already playing).
    void Play();
    void Stop() { m_playing = false; }
    bool isPlaying() const;

private:
    Audio* m_audio;
    bool m_playing = false;
    double m_startedAt = 0;
};

}  // namespace engine
