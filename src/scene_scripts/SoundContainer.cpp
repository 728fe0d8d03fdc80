/*
 * Turns a play-or-stop request into one voice on the object's AudioSource. Play decides whether
 * anything has to happen, and PlaySound picks the clip and restarts the source. A stop request
 * works whatever the sound-effect option says.
 */
#include "scene_scripts/SoundContainer.h"

#include "core/Main.h"
#include "engine/AudioSource.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "ui/OptionWindow.h"

namespace game {

void SoundContainer::Play(bool a_play, bool a_loop, float a_minPitch, float a_maxPitch, bool a_playInstantly) {
    if (m_audioClips.empty()) return;
    auto* source = gameObject().GetComponent<engine::AudioSource>();
    if (!a_play) {
        if (source != nullptr) source->Stop();
        return;
    }
    if (a_playInstantly || source == nullptr || !source->isPlaying()) PlaySound(a_loop, a_minPitch, a_maxPitch);
}

void SoundContainer::PlaySound(bool a_loop, float a_minPitch, float a_maxPitch) {
    const OptionWindow* options = Main::m_OptionWindow;
    // With the option off this returns before Stop, so a clip that is already playing goes on.
    if (options != nullptr && !options->GetOptionOnOffState(OptionTypeIndex::SoundFx)) return;
    auto* source = gameObject().GetComponent<engine::AudioSource>();
    if (source == nullptr || m_audioClips.empty()) return;
    engine::Random& random = runtime().presentationRandom();
    source->Stop();
    engine::AudioChannel& voice = source->channel();
    voice.clip = m_audioClips[static_cast<std::size_t>(random.Range(0, static_cast<int>(m_audioClips.size())))];
    // Equal bounds give exactly that pitch and draw no random number for it.
    voice.pitch = a_minPitch == a_maxPitch ? a_minPitch : random.Range(a_minPitch, a_maxPitch);
    voice.loop = a_loop;
    source->Play();
}

}  // namespace game
