#pragma once
// Sound by clip name.  Headless it plays nothing and records every play, so tests
// can assert what was heard and in which order.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/AudioChannel.h"

namespace engine {

class Runtime;

enum class PlayKind { Music, OneShot, Source };

struct PlayRecord {
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool muted = false;
    PlayKind kind = PlayKind::OneShot;
};

class Audio {
public:
    explicit Audio(Runtime& runtime);

    // Clip lengths in seconds, known for the clips registered here.
    void RegisterClip(std::string name, float lengthSeconds);
    bool HasClip(std::string_view name) const;
    float ClipLength(std::string_view name) const;  // 0 when unknown

    // The one music source.
    AudioChannel& music() { return m_music; }
    // A sound effect over whatever plays.
    void PlayOneShot(std::string_view clip, float volume = 1, float pitch = 1);

    // Everything played since start (or the last ClearPlayed).
    const std::vector<PlayRecord>& played() const { return m_played; }
    void ClearPlayed() { m_played.clear(); }
    std::size_t PlayCount(std::string_view clip) const;

    // Used by AudioChannel.
    void Record(PlayRecord record) { m_played.push_back(std::move(record)); }
    double now() const;

private:
    Runtime& m_runtime;
    std::unordered_map<std::string, float> m_lengths;
    AudioChannel m_music;
    std::vector<PlayRecord> m_played;
};

}  // namespace engine
