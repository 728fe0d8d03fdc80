// The battle's sound sources and the sound-effect option: a projectile's
// sources are set to the option each time it is enabled, an effect pack's
// each time it plays an effect; both play at volume 0.6.

#include <gtest/gtest.h>

#include "battle/ArrowManager.h"
#include "battle/EffectPack.h"
#include "engine/AudioSource.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "stage/BattleScreenFixture.h"
#include "ui/OptionLine.h"
#include "ui/OptionWindow.h"

namespace game::stagetest {
namespace {

class BattleSoundFxFixture : public BattleScreenFixture {
protected:
    // Sets an option through its line in the option window, then checks that the window reports
    // the same state back. A failed ASSERT here ends this helper alone, not the test that called
    // it, so that test would run on with the old option.
    void SetOption(OptionTypeIndex option, bool on) {
        Main::m_OptionWindow->m_OptionLines[static_cast<std::size_t>(option)]->SetIntValue(on ? 1 : 0);
        ASSERT_EQ(Main::m_OptionWindow->GetOptionOnOffState(option), on);
    }
    // Two sources, one of them on an inactive child.
    static void AddSources(engine::SceneObject& object) {
        object.CreateChild("Whoosh")->AddComponent<engine::AudioSource>();
        // This child is switched off after its components are added. It makes the tests show that
        // sources are collected from inactive children too, and its renderer is the one the effect
        // pack test looks up.
        engine::SceneObject* hidden = object.CreateChild("Hit");
        hidden->AddComponent<engine::AudioSource>();
        hidden->AddComponent<engine::Renderer>();
        hidden->SetActive(false);
    }
    // The count is asserted before the loop, so an empty list cannot pass by having nothing to
    // check. Two means that the inactive child's source was found as well; the text in "when"
    // tells which phase of the test failed.
    static void ExpectSources(const std::vector<engine::AudioSource*>& sources, bool muted, const char* when) {
        ASSERT_EQ(sources.size(), 2u) << when;
        for (engine::AudioSource* source : sources) {
            EXPECT_FLOAT_EQ(source->channel().volume, 0.6f) << when;
            EXPECT_EQ(source->channel().mute, muted) << when;
        }
    }
};

class ArrowSoundFxTest : public BattleSoundFxFixture {};
class EffectPackSoundFxTest : public BattleSoundFxFixture {};

TEST_F(ArrowSoundFxTest, AProjectilesSourcesFollowTheOptionWhenEnabled) {
    SetOption(OptionTypeIndex::BattleEffect, true);
    SetOption(OptionTypeIndex::SoundFx, true);
    // The prefab has to be registered before GetEmpty asks for it by name, or the arrow would have
    // no object to take sources from.
    client.runtime().resources().RegisterPrefab("arrow_sound", [](engine::SceneObject& o) { AddSources(o); });
    ArrowManager& arrows = *Main::m_ArrowManager;
    Arrow* arrow = arrows.GetEmpty("arrow_sound");
    ASSERT_NE(arrow->m_MyObject, nullptr);
    EXPECT_EQ(arrow->m_MyObject->parent(), &arrows.gameObject());
    EXPECT_FALSE(arrow->m_MyObject->activeSelf()) << "not in use yet";
    ExpectSources(arrow->m_AudioSources, false, "made");

    // Changing the option does not reach sources that are already collected. They stay unmuted
    // here until Enable reads the option again.
    SetOption(OptionTypeIndex::SoundFx, false);
    ExpectSources(arrow->m_AudioSources, false, "option off, not yet enabled");
    arrow->Enable();
    EXPECT_TRUE(arrow->m_MyObject->activeSelf());
    EXPECT_FALSE(arrow->m_isFXSoundOn);
    ExpectSources(arrow->m_AudioSources, true, "enabled with the option off");

    arrow->Disable();
    EXPECT_FALSE(arrow->m_MyObject->activeSelf());
    SetOption(OptionTypeIndex::SoundFx, true);
    // After Disable the manager hands out the same arrow for the same name. Its sources are still
    // muted from the last use, so the Enable that follows must clear the mute as well as set it.
    EXPECT_EQ(arrows.GetEmpty("arrow_sound"), arrow);
    arrow->Enable();
    EXPECT_TRUE(arrow->m_isFXSoundOn);
    ExpectSources(arrow->m_AudioSources, false, "enabled with the option on");

    // The carrier of a missing resource has no object and no sources.
    Arrow* carrier = arrows.GetEmpty("");
    EXPECT_EQ(carrier->m_MyObject, nullptr);
    EXPECT_TRUE(carrier->m_AudioSources.empty());
}

TEST_F(EffectPackSoundFxTest, APacksSourcesFollowTheOptionFromItsNextEffect) {
    Heron* knight = AddUnit(kKnight, true, 0, 0, 0);
    ASSERT_NE(knight, nullptr);
    engine::SceneObject& object = *knight->gameObject().CreateChild("TestPack");
    AddSources(object);
    EffectPack pack;
    pack.Attach(object, *knight);
    pack.AddEffect("Hit");
    pack.Init();
    // The flag is down once Init has run, which is what makes the second Init below leave the list
    // at two sources.
    EXPECT_FALSE(pack.m_initOnce);
    ExpectSources(pack.m_AudioSources, false, "made");
    // The argument true includes inactive children; without it the renderer on the switched-off
    // "Hit" child would not be found.
    EXPECT_EQ(object.GetComponentInChildren<engine::Renderer>(true)->sortingLayerName, "Foreground");

    // Only once: a source added later is not collected.
    object.CreateChild("Late")->AddComponent<engine::AudioSource>();
    pack.Init();
    ExpectSources(pack.m_AudioSources, false, "a second Init");

    SetOption(OptionTypeIndex::SoundFx, false);
    ExpectSources(pack.m_AudioSources, false, "option off, nothing played yet");
    pack.PlayEffect("Hit");
    EXPECT_FALSE(pack.m_isFXSoundOn);
    ExpectSources(pack.m_AudioSources, true, "played with the option off");
    SetOption(OptionTypeIndex::SoundFx, true);
    // A name the pack does not know leaves no current effect, yet the call still brings the
    // sources in line with the option: they were muted by the last effect and are unmuted now.
    pack.PlayEffect("NoSuchEffect");
    EXPECT_EQ(pack.m_pCurOnEffect, nullptr);
    ExpectSources(pack.m_AudioSources, false, "any effect played with the option on");
}

}  // namespace
}  // namespace game::stagetest
