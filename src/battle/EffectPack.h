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

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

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

    std::vector<Effect> m_Effects;
    const Effect* m_pCurOnEffect = nullptr;
    bool m_isFXSoundOn = true;
    Heron* m_ParentHeron = nullptr;                // none: the pack plays in place
    engine::SceneObject* m_PackObject = nullptr;  // the pack's object below its unit

    // Gives the pack its object and unit (the unit template does this).
    void Attach(engine::SceneObject& _PackObject, Heron& _ParentHeron);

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
