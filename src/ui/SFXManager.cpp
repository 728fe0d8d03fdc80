/*
 * Turns a requested sound name into either looping music or a one-shot effect. PlaySound first
 * settles the variant, then the sound table sends the name to PlayMusic or to the effect path, and
 * both look the clip up with FindSoundClip. Awake has to bind the music source before music is
 * played or ActiveBGM is called, as neither checks it for null. m_LastPlayBGMFileName links the
 * calls: it keeps a repeated request from restarting the same track.
 */
#include "ui/SFXManager.h"

#include "core/Main.h"
#include "data/GameTableManager.h"
#include "engine/Audio.h"
#include "engine/AudioChannel.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "text/Format.h"
#include "ui/OptionWindow.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/ComponentRef.h"
#include "widgets/UIRoot.h"

namespace game {

std::vector<std::string> SFXManager::SceneClipNames() {
    return {"Lobby01",   "Lobby02",  "Battle01",    "Battle02",  "Battle03",       "Battle04",
            "Battle05",  "menu_open", "victory_2",  "stagefail_2", "GetCoin2",     "money_out",
            "cardopen",  "Sword4",   "talknext_touch", "levelup", "summon",        "button_click"};
}

SFXManager::SFXManager() : m_AudioSource(SceneClipNames()) {}

void SFXManager::Awake() { m_BGMAudioAource = &runtime().audio().music(); }

void SFXManager::Start() {
    engine::SceneObject* uiRoot = runtime().FindActive(Vesk_IDManager::kUIRootName);
    widgets::UIRoot* root = uiRoot != nullptr ? uiRoot->GetComponent<widgets::UIRoot>() : nullptr;
    if (root == nullptr) return;
    // The hook may be called after this component is gone, so it holds a reference that is checked
    // at each click instead of a raw pointer.
    widgets::ComponentRef<SFXManager> self(this);
    root->SetClickSoundHook([self](const std::string& clipName) {
        if (SFXManager* sounds = self.get()) sounds->PlaySound(clipName, false, 1.0f);
    });
}

bool SFXManager::IsOptionOn(OptionTypeIndex option) {
    return Main::m_OptionWindow != nullptr ? Main::m_OptionWindow->GetOptionOnOffState(option)
                                           : OptionWindow::DefaultOptionState(option);
}

// A presentation draw: which variant plays never changes the game's draws.
std::string SFXManager::ResolveVariant(const std::string& name) {
    engine::Random& random = runtime().presentationRandom();
    // The upper bound is exclusive: with 5 variants the draw is Range(1, 6), giving "Battle01" to
    // "Battle05".
    if (name == "Battle") return text::Format("Battle0{0}", random.Range(1, kBattleVariants + 1));
    if (name == "Lobby") return text::Format("Lobby0{0}", random.Range(1, kLobbyVariants + 1));
    return name;
}

void SFXManager::PlaySound(const std::string& requested, bool ignoreOption, float pitch) {
    const std::string name = ResolveVariant(requested);
    const SoundDataTable* row =
        Main::m_GameTableManager != nullptr ? Main::m_GameTableManager->Find_SDT_Table(name) : nullptr;
    // Music leaves before the SoundFx check, so switching effects off does not silence it; pitch
    // applies to effects alone.
    if (row != nullptr && row->m_isBGM == 1) {
        PlayMusic(name, row->m_fDefaultVolume, ignoreOption);
        return;
    }
    if (!ignoreOption && !IsOptionOn(OptionTypeIndex::SoundFx)) return;
    if (const std::string* clip = FindSoundClip(name)) runtime().audio().PlayOneShot(*clip, kEffectVolume, pitch);
}

void SFXManager::PlayMusic(const std::string& name, float volume, bool ignoreOption) {
    engine::AudioChannel& source = *m_BGMAudioAource;
    const std::string* clip = FindSoundClip(name);
    const std::string newClip = clip != nullptr ? *clip : std::string();
    // A source given another clip stops playing the old one.
    if (source.clip != newClip) source.Stop();
    source.clip = newClip;
    source.loop = true;
    source.volume = volume;
    // With BGM on, asking for "Lobby01" twice lets the track run on, while a new name or
    // ignoreOption starts it. With BGM off only ignoreOption starts it, but the clip is still set,
    // ready for ActiveBGM(true).
    const bool start = IsOptionOn(OptionTypeIndex::BGM) ? (name != m_LastPlayBGMFileName || ignoreOption) : ignoreOption;
    if (start) source.Play();
    m_LastPlayBGMFileName = name;
}

void SFXManager::ActiveBGM(bool active) {
    if (active) {
        m_BGMAudioAource->Play();
        return;
    }
    m_BGMAudioAource->Stop();
    // With the name forgotten, the next request for the same track counts as new and starts it.
    m_LastPlayBGMFileName.clear();
}

const std::string* SFXManager::FindSoundClip(std::string_view name) const {
    for (const std::string& clip : m_AudioSource)
        if (!clip.empty() && clip == name) return &clip;
    return nullptr;
}

}  // namespace game
