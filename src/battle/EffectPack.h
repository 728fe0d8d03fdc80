#pragma once
// A unit's named effects (the hit-effect pack and the princess-effect pack of
// every Heron).  The effects are the entries the pack was given, in order;
// playing one restarts it (its play count grows), stopping hides it.  A name
// the pack does not hold plays nothing.  Headless, an effect is its shown
// flag and play count, which a renderer or a test reads.

#include <string>
#include <string_view>
#include <vector>

namespace game {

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

    void AddEffect(std::string _Name);
    // Shows the named effect again from its start; an empty or unknown name does nothing.
    void PlayEffect(std::string_view _Name);
    void StopEffect(std::string_view _Name);
    void StopEffects();
    const Effect* Find(std::string_view _Name) const;

private:
    Effect* FindEffect(std::string_view _Name);
};

}  // namespace game
