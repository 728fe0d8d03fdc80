// The sound manager on a small main scene with the sample sound table: music
// and effects by the table's rows, the two sound options, the override, the
// drawn variants of "Battle" and "Lobby", and the buttons' click sounds.

#include "ui/SFXManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "UIServiceScene.h"
#include "engine/Audio.h"
#include "engine/AudioChannel.h"
#include "engine/Random.h"
#include "ui/OptionLine.h"
#include "widgets/Button.h"
#include "widgets/ClickSound.h"

namespace game {
namespace {

// Tests read two things: the state of the music source, which tells what sounds now, and the list
// of play records, which tells how often something was started.
class SFXManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Boot();
        // Drops whatever was played during the boot, so that record counts start at zero.
        audio().ClearPlayed();
    }

    SFXManager& sounds() { return scene.sounds(); }
    engine::Audio& audio() { return scene.runtime.audio(); }
    engine::AudioChannel& music() { return audio().music(); }
    // Sets the option through its line in the options window, the place the sound manager takes it
    // from. The enum value is the index of the line.
    void SetOption(OptionTypeIndex option, bool on) {
        scene.options->m_OptionLines[static_cast<std::size_t>(option)]->SetIntValue(on ? 1 : 0);
    }
    // Lists music starts in order. A restart of the same clip adds a second entry, which the state
    // of the music source alone could not show.
    std::vector<std::string> MusicPlays() {
        std::vector<std::string> clips;
        for (const engine::PlayRecord& record : audio().played())
            if (record.kind == engine::PlayKind::Music) clips.push_back(record.clip);
        return clips;
    }

    uitest::UIServiceScene scene;
};

TEST_F(SFXManagerTest, AMusicRowLoopsOnTheMusicSourceAtItsTableVolume) {
    sounds().PlaySound("Battle04", false, 1);
    EXPECT_EQ(music().clip, "Battle04");
    EXPECT_TRUE(music().loop);
    // The volume of music comes from its table row, while effects play at a fixed 0.3.
    EXPECT_FLOAT_EQ(music().volume, 0.5f);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(sounds().m_LastPlayBGMFileName, "Battle04");
    ASSERT_EQ(audio().played().size(), 1u);
    EXPECT_EQ(audio().played()[0].kind, engine::PlayKind::Music);
}

TEST_F(SFXManagerTest, AnEffectPlaysOnceAtVolumeThreeTenthsWithTheGivenPitch) {
    sounds().PlaySound("menu_open", false, 1.5f);
    ASSERT_EQ(audio().played().size(), 1u);
    const engine::PlayRecord& play = audio().played()[0];
    EXPECT_EQ(play.clip, "menu_open");
    EXPECT_EQ(play.kind, engine::PlayKind::OneShot);
    EXPECT_FLOAT_EQ(play.volume, 0.3f);
    EXPECT_FLOAT_EQ(play.pitch, 1.5f);
    EXPECT_FALSE(music().isPlaying());
}

TEST_F(SFXManagerTest, ANameWithoutARowIsAnEffectAndOneWithoutAClipPlaysNothing) {
    // The list of clip names decides what can be played, and the sound table decides whether it is
    // music. "door_creak" has a clip but no row, so it plays as an effect; "no_such_sound" has
    // neither and is dropped.
    sounds().m_AudioSource.push_back("");  // empty entries are allowed
    sounds().m_AudioSource.push_back("door_creak");
    sounds().PlaySound("door_creak", false, 1);
    sounds().PlaySound("no_such_sound", false, 1);
    sounds().PlaySound("", false, 1);
    ASSERT_EQ(audio().played().size(), 1u);
    EXPECT_EQ(audio().played()[0].clip, "door_creak");
    EXPECT_EQ(audio().played()[0].kind, engine::PlayKind::OneShot);
    // An empty name finds no clip even though the list now holds an empty entry.
    EXPECT_EQ(sounds().FindSoundClip(""), nullptr);
}

TEST_F(SFXManagerTest, AMusicRowWithoutAClipLeavesTheSourceSilent) {
    sounds().PlaySound("Battle04", false, 1);
    // Removes the clip but leaves the table row, so the name still counts as music and takes over
    // the music source.
    std::erase(sounds().m_AudioSource, "Battle02");
    sounds().PlaySound("Battle02", false, 1);
    EXPECT_EQ(music().clip, "");
    EXPECT_FALSE(music().isPlaying());
    // The name is recorded although nothing sounds. ActiveBGM(true) then has a name but no clip,
    // and must leave the source stopped.
    EXPECT_EQ(sounds().m_LastPlayBGMFileName, "Battle02");
    sounds().ActiveBGM(true);
    EXPECT_FALSE(music().isPlaying());
}

// One combination of sound option and override. An effect is expected to play if either flag is
// true.
struct GateCase {
    const char* what;
    bool optionOn;
    bool ignoreOption;
    bool plays;
};

TEST_F(SFXManagerTest, TheSoundOptionGatesEffectsUnlessTheCallerOverridesIt) {
    const GateCase cases[] = {
        {"on", true, false, true},
        {"on, override", true, true, true},
        {"off", false, false, false},
        {"off, override", false, true, true},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.what);
        audio().ClearPlayed();
        SetOption(OptionTypeIndex::SoundFx, c.optionOn);
        sounds().PlaySound("menu_open", c.ignoreOption, 1);
        EXPECT_EQ(audio().PlayCount("menu_open"), c.plays ? 1u : 0u);
    }
}

TEST_F(SFXManagerTest, TheMusicOptionDoesNotGateEffectsNorTheSoundOptionMusic) {
    // The two options are tested crosswise: each is switched off in turn while a sound of the
    // other kind is asked for.
    SetOption(OptionTypeIndex::BGM, false);
    sounds().PlaySound("GetCoin2", false, 1);
    EXPECT_EQ(audio().PlayCount("GetCoin2"), 1u);
    SetOption(OptionTypeIndex::BGM, true);
    SetOption(OptionTypeIndex::SoundFx, false);
    sounds().PlaySound("Battle04", false, 1);
    EXPECT_TRUE(music().isPlaying());
}

TEST_F(SFXManagerTest, TheSameMusicIsNotRestartedWhileTheMusicOptionIsOnUnlessOverridden) {
    sounds().PlaySound("Battle04", false, 1);
    sounds().PlaySound("Battle04", false, 1);
    EXPECT_EQ(MusicPlays(), std::vector<std::string>{"Battle04"});
    // The override starts the clip again even though it is already playing, so a caller that
    // passes true on every call would keep restarting the music.
    sounds().PlaySound("Battle04", true, 1);
    EXPECT_EQ(MusicPlays(), (std::vector<std::string>{"Battle04", "Battle04"}));
    sounds().PlaySound("Battle01", false, 1);
    EXPECT_EQ(music().clip, "Battle01");
    EXPECT_EQ(MusicPlays().back(), "Battle01");
}

TEST_F(SFXManagerTest, WithTheMusicOptionOffMusicIsOnlyRecordedUnlessOverridden) {
    SetOption(OptionTypeIndex::BGM, false);
    sounds().PlaySound("Battle04", false, 1);
    EXPECT_TRUE(MusicPlays().empty());
    EXPECT_FALSE(music().isPlaying());
    // The name is kept while the option is off, so the manager still knows which music was last
    // asked for.
    EXPECT_EQ(sounds().m_LastPlayBGMFileName, "Battle04");

    // The recorded name matches already, yet nothing is playing. The override must start the clip
    // in spite of the equal name.
    sounds().PlaySound("Battle04", true, 1);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(MusicPlays(), std::vector<std::string>{"Battle04"});
}

TEST_F(SFXManagerTest, AnotherMusicAskedForWithTheOptionOffSilencesTheOldOne) {
    sounds().PlaySound("Battle04", false, 1);
    SetOption(OptionTypeIndex::BGM, false);  // switched off, window not yet closed
    sounds().PlaySound("Battle01", false, 1);
    // The old clip stops because another one was asked for, and the new one is not started: the
    // records still hold the single play of Battle04.
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(MusicPlays(), std::vector<std::string>{"Battle04"});
}

TEST_F(SFXManagerTest, ActiveBGMRestartsTheCurrentMusicOrStopsItAndForgetsItsName) {
    sounds().PlaySound("Battle04", false, 1);
    sounds().ActiveBGM(true);  // from its beginning
    EXPECT_EQ(MusicPlays(), (std::vector<std::string>{"Battle04", "Battle04"}));
    // Stopping also clears the recorded name. If it stayed, the next request for Battle04 would be
    // taken for a repeat of the current music and be skipped.
    sounds().ActiveBGM(false);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(sounds().m_LastPlayBGMFileName, "");
    sounds().PlaySound("Battle04", false, 1);  // the same name starts afresh
    EXPECT_TRUE(music().isPlaying());
    // Three starts in all: the first request, the restart by ActiveBGM(true) and the request after
    // the stop.
    EXPECT_EQ(MusicPlays().size(), 3u);
}

TEST_F(SFXManagerTest, BattleAndLobbyDrawTheirVariantFromThePresentationStreamAlone) {
    for (unsigned seed : {1u, 7u, 20240u}) {
        SCOPED_TRACE(seed);
        uitest::UIServiceScene seeded(seed);
        seeded.Boot();
        // Both generators are copied after the boot and before the first pick. The copy of the
        // presentation stream then yields the same numbers as the manager's draws, as long as both
        // draw once per request and in the same order.
        engine::Random game = seeded.runtime.gameRandom();
        engine::Random expected = seeded.runtime.presentationRandom();
        for (int i = 0; i < 12; ++i) {
            seeded.sounds().PlaySound("Battle", true, 1);
            // The upper bound of Range is exclusive, so Range(1, 6) gives 1 to 5 and Range(1, 3)
            // gives 1 or 2.
            EXPECT_EQ(seeded.sounds().m_LastPlayBGMFileName, "Battle0" + std::to_string(expected.Range(1, 6)));
            seeded.sounds().PlaySound("Lobby", true, 1);
            EXPECT_EQ(seeded.sounds().m_LastPlayBGMFileName, "Lobby0" + std::to_string(expected.Range(1, 3)));
            EXPECT_EQ(seeded.runtime.audio().music().clip, seeded.sounds().m_LastPlayBGMFileName);
        }
        // The picks leave the game's draws where they were.
        EXPECT_EQ(seeded.runtime.gameRandom().engine(), game.engine());
    }
}

TEST_F(SFXManagerTest, EveryVariantComesUpAndNoOther) {
    std::set<std::string> battle, lobby;
    // With five equally likely variants the chance that one is missing after 200 draws is about 5
    // * 0.8^200, far below one in a billion.
    for (int i = 0; i < 200; ++i) {
        sounds().PlaySound("Battle", false, 1);
        battle.insert(sounds().m_LastPlayBGMFileName);
        sounds().PlaySound("Lobby", false, 1);
        lobby.insert(sounds().m_LastPlayBGMFileName);
    }
    EXPECT_EQ(battle, (std::set<std::string>{"Battle01", "Battle02", "Battle03", "Battle04", "Battle05"}));
    EXPECT_EQ(lobby, (std::set<std::string>{"Lobby01", "Lobby02"}));
}

TEST_F(SFXManagerTest, AskingForLobbyTwiceSwitchesOnlyWhenTheDrawDiffers) {
    std::string previous;
    int switches = 0, repeats = 0;
    for (int i = 0; i < 40; ++i) {
        // Clears the records on each round, so that MusicPlays holds what this one request
        // started.
        audio().ClearPlayed();
        sounds().PlaySound("Lobby", false, 1);
        const std::string name = sounds().m_LastPlayBGMFileName;
        // The first round has nothing to compare with and counts neither as a switch nor as a
        // repeat.
        if (!previous.empty()) {
            if (name == previous) {
                ++repeats;
                EXPECT_TRUE(MusicPlays().empty()) << name;  // not restarted
            } else {
                ++switches;
                EXPECT_EQ(MusicPlays(), std::vector<std::string>{name});
            }
        }
        previous = name;
        EXPECT_TRUE(music().isPlaying());
    }
    // Both counts must be above zero, or one branch of the loop would have checked nothing.
    EXPECT_GT(switches, 0);
    EXPECT_GT(repeats, 0);
}

TEST_F(SFXManagerTest, AButtonsClickSoundPlaysThroughTheManagerAndFollowsTheSoundOption) {
    engine::SceneObject* buttonObject = scene.uiRoot->CreateChild("SoundButton");
    auto* button = buttonObject->AddComponent<widgets::Button>();
    // The click sound is a component of its own beside the button. Its clip goes through the
    // manager, hence the effect volume of 0.3.
    buttonObject->AddComponent<widgets::ClickSound>("button_click");
    button->Click();
    ASSERT_EQ(audio().played().size(), 1u);
    EXPECT_EQ(audio().played()[0].clip, "button_click");
    EXPECT_FLOAT_EQ(audio().played()[0].volume, 0.3f);
    SetOption(OptionTypeIndex::SoundFx, false);
    button->Click();
    // The count stays at one because the second click, made with the option off, adds no record.
    EXPECT_EQ(audio().played().size(), 1u);
}

TEST_F(SFXManagerTest, WithoutAnOptionsWindowTheOptionsCountAsTheirDefaults) {
    // With no window to ask, both options count as on, so sounds are not lost where the options
    // window does not exist.
    Main::m_OptionWindow = nullptr;
    sounds().PlaySound("menu_open", false, 1);
    sounds().PlaySound("Battle04", false, 1);
    EXPECT_EQ(audio().PlayCount("menu_open"), 1u);
    EXPECT_TRUE(music().isPlaying());
}

}  // namespace
}  // namespace game
