/*
 * Keeps a unit's effects as named entries and places the pack's object toward the battle camera
 * when one is played. Attach comes first, then Init once the effect objects are below the pack,
 * then the plays. The mute state is brought up to date only in PlayEffect, so a changed option
 * reaches the sources at the next play.
 */
#include "battle/EffectPack.h"

#include "battle/BattleCameraManager.h"
#include "battle/BattleStageRules.h"
#include "battle/Heron.h"
#include "core/Main.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "ui/OptionTypeIndex.h"

namespace game {

namespace {

constexpr float kRaidBossTowardCamera = 1.0f;
constexpr float kBossTowardCamera = 0.4f;
constexpr float kUnitTowardCamera = 0.1f;
constexpr float kBossPackHeight = 0.4f;
constexpr float kUnitPackHeight = 0.27f;

}  // namespace

const std::vector<std::string>& EffectPack::UnitEffectNames() {
    static const std::vector<std::string> kNames = {"3D_Recovery_04", "Coin",  "bossSkillCancel", "2D_Guard_02",
                                                    "heist",          "guard", "2xattack"};
    return kNames;
}

void EffectPack::Attach(engine::SceneObject& _PackObject, Heron& _ParentHeron) {
    m_PackObject = &_PackObject;
    m_ParentHeron = &_ParentHeron;
}

void EffectPack::Init() {
    if (!m_initOnce) return;
    // The flag is cleared before the object is tested, so a call made ahead of Attach uses up the
    // single run.
    m_initOnce = false;
    if (m_PackObject == nullptr) return;
    for (engine::Renderer* renderer : m_PackObject->GetComponentsInChildren<engine::Renderer>(true))
        renderer->sortingLayerName = kSortingLayer;
    m_AudioSources = m_PackObject->GetComponentsInChildren<engine::AudioSource>(true);
    for (engine::AudioSource* source : m_AudioSources) source->channel().volume = kSoundVolume;
}

void EffectPack::SetFXSoundOnOff(bool _On) {
    for (engine::AudioSource* source : m_AudioSources)
        if (source != nullptr) source->channel().mute = !_On;
}

void EffectPack::AddEffect(std::string _Name) {
    // Names stay unique, which lets the lookups stop at the first match.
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
    const bool soundOn = BattleStageRules::isOptionOn(OptionTypeIndex::SoundFx);
    // The sources are touched only when the option differs from what they were last set to.
    if (soundOn != m_isFXSoundOn) {
        SetFXSoundOnOff(soundOn);
        m_isFXSoundOn = soundOn;
    }
    Effect* effect = FindEffect(_Name);
    // An unknown name also lands here and leaves m_pCurOnEffect null.
    m_pCurOnEffect = effect;
    if (effect == nullptr) return;
    PlaceTowardCamera();
    effect->m_Shown = true;
    ++effect->m_PlayCount;
}

float EffectPack::TowardCameraDistance() const {
    // Reads the unit without a test; PlaceTowardCamera has already returned if there is none.
    if (!m_ParentHeron->isSkillMonster()) return kUnitTowardCamera;
    return BattleStageRules::isRaidType() ? kRaidBossTowardCamera : kBossTowardCamera;
}

void EffectPack::PlaceTowardCamera() {
    if (m_ParentHeron == nullptr || m_PackObject == nullptr) return;
    engine::Transform& pose = m_PackObject->transform();
    // Back to the unit's own place first, or the push toward the camera would add up from play to
    // play.
    pose.localPosition = engine::Vector3{};
    const BattleCameraManager* cameras = Main::m_BattleCameraManager;
    if (cameras != nullptr && cameras->m_BattleCamera != nullptr) {
        const engine::Vector3 here = m_PackObject->worldPosition();
        const engine::Vector3 toCamera = (cameras->m_BattleCamera->gameObject().worldPosition() - here).Normalized();
        m_PackObject->SetWorldPosition(here + toCamera * TowardCameraDistance());
    }
    // Set after the push, so the height is fixed at 0.4 or 0.27 and the push counts only along the
    // other two local axes.
    pose.localPosition.y = m_ParentHeron->isSkillMonster() ? kBossPackHeight : kUnitPackHeight;
}

void EffectPack::StopEffect(std::string_view _Name) {
    Effect* effect = FindEffect(_Name);
    // The stopped effect, or null for an unknown name, becomes the current one; StopEffects leaves
    // that pointer alone.
    m_pCurOnEffect = effect;
    if (effect != nullptr) effect->m_Shown = false;
}

void EffectPack::StopEffects() {
    for (Effect& effect : m_Effects) effect.m_Shown = false;
}

}  // namespace game
