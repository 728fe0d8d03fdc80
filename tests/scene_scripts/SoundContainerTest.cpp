/*
 * Covers random clip playback through an audio source and the manager that picks a container by
 * sound identifier. Most tests build a container on a bare runtime and read the source's channel
 * and the audio system's record of started clips. The option test needs the whole UI scene
 * instead, since the sound effect setting lives in its option window.
 */
#include "scene_scripts/SoundContainer.h"

#include <gtest/gtest.h>

#include "core/Main.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "scene_scripts/SceneScriptFixture.h"
#include "scene_scripts/SoundManager.h"
#include "ui/OptionLine.h"
#include "ui/OptionWindow.h"
#include "ui/UIServiceScene.h"

#include <set>

namespace game {
namespace {

class SoundContainerTest : public testing::SceneScriptFixture {
protected:
    // The registry is static and outlives a test, so it is reset on both sides to keep one test's
    // state out of the next.
    SoundContainerTest() { Main::ResetRegistry(); }
    ~SoundContainerTest() override { Main::ResetRegistry(); }

    // Each call points source at the newest container's audio source, so a test with several
    // containers can check only the last one through it.
    SoundContainer* MakeContainer(std::vector<std::string> clips, const char* name = "Sounds") {
        engine::SceneObject* object = runtime.CreateObject(name);
        source = object->AddComponent<engine::AudioSource>();
        auto* container = object->AddComponent<SoundContainer>();
        container->m_audioClips = std::move(clips);
        return container;
    }
    engine::AudioSource* source = nullptr;
};

TEST_F(SoundContainerTest, PlaysARandomClipAtARandomPitch) {
    SoundContainer* container = MakeContainer({"a", "b", "c"});
    std::set<std::string> heard;
    // With three clips drawn evenly, the chance that 60 draws miss one of them is below one in a
    // billion, so the set comparison below is dependable.
    for (int i = 0; i < 60; ++i) {
        container->PlaySound(true, 0.5f, 1.5f);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_TRUE(source->channel().loop);
        EXPECT_GE(source->channel().pitch, 0.5f);
        EXPECT_LE(source->channel().pitch, 1.5f);
        heard.insert(source->channel().clip);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"a", "b", "c"}));
    // Equal bounds leave a single possible pitch, which makes the result exact.
    container->PlaySound(false, 1.25f, 1.25f);
    EXPECT_EQ(source->channel().pitch, 1.25f);
}

TEST_F(SoundContainerTest, PlayWaitsForAPlayingSoundUnlessInstant) {
    SoundContainer* container = MakeContainer({"loop"});
    container->Play(true, true, 1, 1, false);
    const std::size_t plays = runtime.audio().played().size();
    // The last argument is the instant flag. Without it a playing sound is left alone, so neither
    // the play count nor the pitch may change.
    container->Play(true, true, 2, 2, false);
    EXPECT_EQ(runtime.audio().played().size(), plays);
    EXPECT_EQ(source->channel().pitch, 1);
    container->Play(true, true, 2, 2, true);
    EXPECT_EQ(source->channel().pitch, 2);
    // A false first argument stops the sound, and does so without the instant flag.
    container->Play(false, true, 1, 1, false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundContainerTest, EmptyClipListDoesNothing) {
    SoundContainer* container = MakeContainer({});
    container->Play(true, false, 1, 1, true);
    EXPECT_TRUE(runtime.audio().played().empty());
}

TEST(SoundContainerOptionTest, SoundEffectOptionOffSilencesEvenMusicButStillStops) {
    uitest::UIServiceScene scene;
    scene.Boot();
    engine::SceneObject* object = scene.runtime.CreateObject("Music");
    auto* source = object->AddComponent<engine::AudioSource>();
    auto* container = object->AddComponent<SoundContainer>();
    container->m_audioClips = {"music"};
    container->Play(true, true, 1, 1, true);
    ASSERT_TRUE(source->isPlaying());
    // Forgets the first start, so that an empty record below speaks only of the second Play.
    scene.runtime.audio().ClearPlayed();

    scene.options->m_OptionLines[static_cast<std::size_t>(OptionTypeIndex::SoundFx)]->SetIntValue(0);
    // The instant flag is set, so the sound already playing cannot be what blocks this call; the
    // option is.
    container->Play(true, true, 1, 1, true);
    EXPECT_TRUE(scene.runtime.audio().played().empty());
    // Stopping has to work with the option off, or a loop started earlier would go on sounding.
    container->Play(false, true, 1, 1, true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundContainerTest, ManagerPlaysByIdentifierOnlyAsTheLiveInstance) {
    SoundContainer* star = MakeContainer({"star"}, "Star");
    auto* manager = runtime.CreateObject("SoundManager")->AddComponent<SoundManager>();
    manager->m_sfxStarCost = star;
    EXPECT_EQ(SoundManager::Instance(runtime), manager);
    manager->PlaySound(true, Sounds::Star_Cost, false, 1, 1, true);
    EXPECT_EQ(runtime.audio().PlayCount("star"), 1u);
    manager->PlaySound(true, Sounds::SFX_EGG_USE, false, 1, 1, true);  // no container set
    // An identifier with no container behind it is ignored, so the total stays at the single star
    // sound.
    manager->PlaySound(true, static_cast<Sounds>(9), false, 1, 1, true);
    EXPECT_EQ(runtime.audio().played().size(), 1u);

    runtime.CreateObject("SoundManager2")->AddComponent<SoundManager>();
    // The duplicate's object is gone without a frame having run.
    EXPECT_EQ(runtime.sceneRoot().Find("SoundManager2"), nullptr);
    SoundManager stray;
    // The container is set here, so only the lack of instance status can keep this manager silent.
    stray.m_sfxStarCost = star;
    stray.PlaySound(true, Sounds::Star_Cost, false, 1, 1, true);
    EXPECT_EQ(runtime.audio().PlayCount("star"), 1u);
}

}  // namespace
}  // namespace game
