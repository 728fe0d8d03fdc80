/*
 * Answers what is known of clips and logs plays instead of sounding them: channels and PlayOneShot
 * both end in Record, and a channel reads ClipLength and now() to tell whether its clip has run
 * out.
 */
#include "engine/Audio.h"

#include "engine/Runtime.h"

namespace engine {

// The channel's constructor merely stores this address, so it can run before m_played is built.
Audio::Audio(Runtime& runtime) : m_runtime(runtime), m_music(*this) { m_music.loop = true; }

void Audio::RegisterClip(std::string name, float lengthSeconds) { m_lengths[std::move(name)] = lengthSeconds; }

bool Audio::HasClip(std::string_view name) const { return m_lengths.count(std::string(name)) > 0; }

float Audio::ClipLength(std::string_view name) const {
    auto it = m_lengths.find(std::string(name));
    return it == m_lengths.end() ? 0.0f : it->second;
}

void Audio::PlayOneShot(std::string_view clip, float volume, float pitch) {
    Record({std::string(clip), volume, pitch, false, false, PlayKind::OneShot});
}

std::size_t Audio::PlayCount(std::string_view clip) const {
    std::size_t n = 0;
    for (auto& r : m_played)
        if (r.clip == clip) ++n;
    return n;
}

double Audio::now() const { return m_runtime.time().realtimeSinceStartup; }

}  // namespace engine
