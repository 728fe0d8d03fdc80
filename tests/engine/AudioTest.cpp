/*
 * Checks that music, one-shots and audio sources all write to one play record, and that playback
 * ends by the rules for clip length, looping and disabling. Playback time comes from the fixture's
 * manual clock, so it passes only as frames are run.
 */
#include "engine/Audio.h"

#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/AudioSource.h"
#include "engine/SceneObject.h"

using namespace engine;

namespace {

class AudioTest : public enginetest::EngineTestFixture {};

TEST_F(AudioTest, EveryPlayIsRecordedInOrder) {
    Audio& audio = runtime.audio();
    audio.music().clip = "Lobby";
    audio.music().volume = 0.5f;
    audio.music().Play();
    audio.PlayOneShot("menu_open", 0.3f, 1.2f);
    auto* source = runtime.CreateObject("fx")->AddComponent<AudioSource>();
    source->channel().clip = "Sword4";
    source->Play();
    ASSERT_EQ(audio.played().size(), 3u);
    EXPECT_EQ(audio.played()[0].clip, "Lobby");
    EXPECT_EQ(audio.played()[0].kind, PlayKind::Music);
    EXPECT_TRUE(audio.played()[0].loop);
    EXPECT_FLOAT_EQ(audio.played()[0].volume, 0.5f);
    EXPECT_EQ(audio.played()[1].clip, "menu_open");
    EXPECT_FLOAT_EQ(audio.played()[1].pitch, 1.2f);
    EXPECT_EQ(audio.played()[2].kind, PlayKind::Source);
    EXPECT_EQ(audio.PlayCount("menu_open"), 1u);
    EXPECT_TRUE(audio.music().isPlaying());
    audio.music().Stop();
    EXPECT_FALSE(audio.music().isPlaying());
}

TEST_F(AudioTest, ClipOfKnownLengthStopsByItselfAndDisablingStopsASource) {
    runtime.audio().RegisterClip("victory_2", 1.0f);
    auto* source = runtime.CreateObject("fx")->AddComponent<AudioSource>();
    source->channel().clip = "victory_2";
    // The fixture's first frame doesn't advance the clock; spent here, it leaves both later steps
    // to count against the clip.
    Frame();
    source->Play();
    Frame(0.5);
    EXPECT_TRUE(source->isPlaying());
    // 0.5 + 0.6 gives 1.1 s, just past the registered 1.0 s.
    Frame(0.6);
    EXPECT_FALSE(source->isPlaying());
    source->channel().loop = true;
    source->Play();
    // Ten frames of 0.3 s make 3 s, three times the clip's length, so only looping can keep it
    // playing.
    Frames(10, 0.3);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
