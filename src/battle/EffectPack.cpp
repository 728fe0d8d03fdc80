#include "battle/EffectPack.h"

#include "core/Main.h"
#include "ui/OptionTypeIndex.h"
#include "ui/OptionWindow.h"

namespace game {

const std::vector<std::string>& EffectPack::UnitEffectNames() {
    static const std::vector<std::string> kNames = {"3D_Recovery_04", "Coin",  "bossSkillCancel", "2D_Guard_02",
                                                    "heist",          "guard", "2xattack"};
    return kNames;
}

void EffectPack::AddEffect(std::string _Name) {
    if (_Name.empty() || FindEffect(_Name) != nullptr) return;
    m_Effects.push_back(Effect{std::move(_Name)});
}

EffectPack::Effect* EffectPack::FindEffect(std::string_view _Name) {
    for (Effect& effect : m_Effects)
        if (effect.m_Name == _Name) return &effect;
    return nullptr;
}

const EffectPack::Effect* EffectPack::Find(std::string_view _Name) const {
    for (const Effect& effect : m_Effects)
        if (effect.m_Name == _Name) return &effect;
    return nullptr;
}

void EffectPack::PlayEffect(std::string_view _Name) {
    if (_Name.empty()) return;
    if (const OptionWindow* options = Main::m_OptionWindow) {
        const bool soundOn = options->GetOptionOnOffState(OptionTypeIndex::SoundFx);
        if (soundOn != m_isFXSoundOn) m_isFXSoundOn = soundOn;
    }
    Effect* effect = FindEffect(_Name);
    m_pCurOnEffect = effect;
    if (effect == nullptr) return;
    effect->m_Shown = true;
    ++effect->m_PlayCount;
}

void EffectPack::StopEffect(std::string_view _Name) {
    Effect* effect = FindEffect(_Name);
    m_pCurOnEffect = effect;
    if (effect != nullptr) effect->m_Shown = false;
}

void EffectPack::StopEffects() {
    for (Effect& effect : m_Effects) effect.m_Shown = false;
}

}  // namespace game
