#pragma once
// A unit's named effects (the hit-effect pack and the princess-effect pack of
// every Heron).  The effects are the entries the pack was given, in order;
// playing one restarts it (its play count grows), stopping hides it.  A name
// the pack does not hold plays nothing.  Headless, an effect is its shown
// flag and play count, which a renderer or a test reads.
//
// A pack that belongs to a unit has its own object below the unit; playing an
// effect places that object a little toward the battle camera, so the effect
// draws in front of the model (further for bosses, which are scaled up).
//
// Once the pack's object holds its effect objects (Init, once), every renderer
// below it draws on the "Foreground" sorting layer and every sound source
// below it plays at volume 0.6, muted while the sound-effect option is off:
// playing an effect first brings the sources in line with the option.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace game {

class Heron;

class EffectPack {
public:
    struct Effect {
        std::string m_Name;
        bool m_Shown = false;
        int m_PlayCount = 0;
    };

    // The effects every unit template carries.
    static const std::vector<std::string>& UnitEffectNames();

    static constexpr const char* kSortingLayer = "Foreground";
    static constexpr float kSoundVolume = 0.6f;

    std::vector<Effect> m_Effects;
    const Effect* m_pCurOnEffect = nullptr;
    std::vector<engine::AudioSource*> m_AudioSources;  // every sound source below the pack's object
    bool m_initOnce = true;                             // Init has not run yet
    bool m_isFXSoundOn = true;                          // what the sources were last set to
    Heron* m_ParentHeron = nullptr;                // none: the pack plays in place
    engine::SceneObject* m_PackObject = nullptr;  // the pack's object below its unit

    // Gives the pack its object and unit (the unit template does this).
    void Attach(engine::SceneObject& _PackObject, Heron& _ParentHeron);

    // Once: the renderers below the pack's object onto the sorting layer, its
    // sound sources (inactive ones included) collected at their volume.
    void Init();
    // Mutes (off) or unmutes (on) every sound source of the pack.
    void SetFXSoundOnOff(bool _On);

    void AddEffect(std::string _Name);
    // Shows the named effect again from its start; an empty or unknown name does nothing.
    void PlayEffect(std::string_view _Name);
    void StopEffect(std::string_view _Name);
    void StopEffects();
    const Effect* Find(std::string_view _Name) const;

private:
    Effect* FindEffect(std::string_view _Name);
    void PlaceTowardCamera();
    float TowardCameraDistance() const;
};

}  // namespace game
