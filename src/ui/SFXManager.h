#pragma once
// Every named sound of the game: looping music on the one music source and
// short effects played once.  The sound table (SDT) says whether a name is
// music and at what volume it plays; a name without a row is an effect.  The
// clips are a list of names set with the scene (entries may be empty).  The
// options BGM and SoundFx gate music and effects; a caller may override them.
// Buttons' click sounds come here too (the UI root's click-sound hook, set at
// start-up), so they follow SoundFx.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "ui/OptionTypeIndex.h"

namespace engine {
class AudioChannel;
}

namespace game {

class SFXManager : public engine::Component {
public:
    static constexpr float kEffectVolume = 0.3f;
    // "Battle" and "Lobby" stand for one of their numbered variants, drawn at each request.
    static constexpr int kBattleVariants = 5;
    static constexpr int kLobbyVariants = 2;

    // The clip names of the game's scene.
    static std::vector<std::string> SceneClipNames();

    SFXManager();

    std::vector<std::string> m_AudioSource;               // the clips, by name
    engine::AudioChannel* m_BGMAudioAource = nullptr;     // the music source
    std::string m_LastPlayBGMFileName;                    // the music last asked for

    // Binds the music source.
    void Awake() override;
    // Routes the buttons' click sounds through PlaySound.
    void Start() override;

    // Plays the named sound (music or effect); ignoreOption plays it whatever
    // the options say and restarts music that already plays.
    void PlaySound(const std::string& name, bool ignoreOption, float pitch);
    // true: starts the music source's current clip again from its start;
    // false: stops it and forgets the last music name.
    void ActiveBGM(bool active);
    // The first non-empty clip of that name, or null.
    const std::string* FindSoundClip(std::string_view name) const;

private:
    // The option's state, or its default when the scene has no options window.
    static bool IsOptionOn(OptionTypeIndex option);
    // The name with a drawn variant for "Battle" and "Lobby".
    std::string ResolveVariant(const std::string& name);
    void PlayMusic(const std::string& name, float volume, bool ignoreOption);
};

}  // namespace game
