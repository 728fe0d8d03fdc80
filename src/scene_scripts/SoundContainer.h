#pragma once
// Plays one of several clips, picked at random, on its object's AudioSource
// with a random pitch, while the game's sound-effect option is on.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace game {

class SoundContainer : public engine::Component {
public:
    // Clip names to pick from (scene-set).
    std::vector<std::string> m_audioClips;

    // Stops the source when a_play is false; otherwise plays a clip unless one
    // is playing and a_playInstantly is false.  Nothing with no clips.
    void Play(bool a_play, bool a_loop, float a_minPitch, float a_maxPitch, bool a_playInstantly);
    // With the sound-effect option on: restarts the source on a random clip
    // at a random pitch in [a_minPitch, a_maxPitch] with the loop flag.
    void PlaySound(bool a_loop, float a_minPitch, float a_maxPitch);
};

}  // namespace game
