// The options window on a small main scene: the option, auto-toggle and
// tutorial files read at start and written back, the frame rate and screen
// sleep read from the engine's state, the music option applied on closing,
// the sign-in line, the outside pages and the first-time tutorial talks.

#include "ui/OptionWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIServiceScene.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/AudioChannel.h"
#include "engine/Screen.h"
#include "text/Split.h"
#include "ui/OptionLine.h"
#include "ui/TalkWindowManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"

namespace game {
namespace {

// One value per option in OptionTypeIndex order. The two zeros are index 8, LowCPU, and index 10,
// AutoLock5Grade.
constexpr const char* kDefaultOptions = "1,1,1,1,1,1,1,1,0,1,0";

std::string Zeros(int count) {
    std::vector<std::string> values(static_cast<std::size_t>(count), "0");
    return text::Join(values, ",");
}

// Files are read at start, so a test that needs one calls WriteFile before Boot. Tests reach
// options() and line() only after Boot.
class OptionWindowTest : public ::testing::Test {
protected:
    OptionWindow& options() { return *scene.options; }
    // The enum value doubles as the index into m_OptionLines, so the lines must be stored in enum
    // order; the first test checks this for each option.
    OptionLine& line(OptionTypeIndex option) { return *options().m_OptionLines[static_cast<std::size_t>(option)]; }
    // Taps the line's switch as the player would.
    void ClickLine(OptionTypeIndex option) { line(option).m_OnOffToggle->Click(); }
    // Clicks a button through its ID as long as it can be reached on screen. A missing or inactive
    // button gives false, so a closed panel fails the caller's assertion instead of being clicked
    // anyway.
    bool Tap(int id) {
        auto* button = Main::m_Vesk_IDManager->FindInID<widgets::Button>(id);
        if (button == nullptr || !button->gameObject().activeInHierarchy()) return false;
        button->Click();
        return true;
    }
    int frameRate() { return scene.runtime.application().targetFrameRate(); }
    engine::SleepTimeout sleep() { return scene.runtime.screen().sleepTimeout(); }

    uitest::UIServiceScene scene;
};

TEST_F(OptionWindowTest, AFirstStartWithoutFilesHasTheDefaultsAndFullSpeed) {
    scene.Boot();
    for (int i = 0; i < kOptionTypeCount; ++i) {
        const auto option = static_cast<OptionTypeIndex>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(line(option).m_OptionTypeIndex, option);
        // GoogleLogin also reads as on here although nobody is signed in: the platform service is
        // consulted when the window opens, not at start.
        EXPECT_EQ(options().GetOptionOnOffState(option),
                  option != OptionTypeIndex::LowCPU && option != OptionTypeIndex::AutoLock5Grade);
    }
    EXPECT_EQ(options().GetOptionString(), kDefaultOptions);
    EXPECT_EQ(frameRate(), 30);
    EXPECT_EQ(sleep(), engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(scene.runtime.application().vSyncCount(), 0);
    EXPECT_TRUE(scene.runtime.screen().immersive());  // HideHomeBtn is on by default
    EXPECT_EQ(options().GetTutorialString(), Zeros(kTutorialFlagCount));
    EXPECT_EQ(scene.ReadFile("Option"), std::nullopt);  // nothing is written before the window closes
}

struct OptionFileCase {
    const char* content;
    const char* loaded;  // GetOptionString after start-up
    int frameRate;
    engine::SleepTimeout sleep;
};

TEST_F(OptionWindowTest, TheOptionFileIsReadAtStartWithShortAndGarbageLinesKeepingDefaults) {
    using engine::SleepTimeout;
    // Index 8 alone decides the last two columns: a 1 there gives 10 frames and the system's sleep
    // setting, anything else 30 frames and no sleep. In "x,0,,1" only index 1 changes, because the
    // first and third entries are not numbers and the fourth already equals its default.
    const OptionFileCase cases[] = {
        {"1,1,1,1,1,1,1,1,1,1,1", "1,1,1,1,1,1,1,1,1,1,1", 10, SleepTimeout::SystemSetting},
        {"0,0,0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0,0,0", 30, SleepTimeout::NeverSleep},
        {"0,0", "0,0,1,1,1,1,1,1,0,1,0", 30, SleepTimeout::NeverSleep},          // the rest keep their defaults
        {"2,1,1,1,1,1,1,1,2,1,2", "0,1,1,1,1,1,1,1,0,1,0", 30, SleepTimeout::NeverSleep},  // 2 counts as off
        {"1,1,1,1,1,1,1,1,-1,1,7", kDefaultOptions, 30, SleepTimeout::NeverSleep},
        {"x,0,,1", "1,0,1,1,1,1,1,1,0,1,0", 30, SleepTimeout::NeverSleep},       // non-numbers change nothing
        {"\n", kDefaultOptions, 30, SleepTimeout::NeverSleep},                   // an empty line
        {"0,0,0,0,0,0,0,0,1,0,0,1,1,1,1", "0,0,0,0,0,0,0,0,1,0,0", 10, SleepTimeout::SystemSetting},  // extras ignored
        {" 1 , 0 ", "1,0,1,1,1,1,1,1,0,1,0", 30, SleepTimeout::NeverSleep},
    };
    for (const OptionFileCase& c : cases) {
        SCOPED_TRACE(c.content);
        // Each case needs its own scene, since the file is read only once, during Boot.
        uitest::UIServiceScene fresh;
        fresh.WriteFile("Option", c.content);
        fresh.Boot();
        EXPECT_EQ(fresh.options->GetOptionString(), c.loaded);
        for (int i = 0; i < kOptionTypeCount; ++i)  // readers see what the line shows
            EXPECT_EQ(fresh.options->GetOptionOnOffState(static_cast<OptionTypeIndex>(i)), c.loaded[2 * i] == '1');
        EXPECT_EQ(fresh.runtime.application().targetFrameRate(), c.frameRate);
        EXPECT_EQ(fresh.runtime.screen().sleepTimeout(), c.sleep);
    }
}

TEST_F(OptionWindowTest, ClickedOptionsAreSavedWhenTheWindowClosesAndComeBackAtTheNextStart) {
    scene.Boot();
    options().OpenWindow();
    // These clicks turn indexes 1 and 2 off and index 10 on, counted from the defaults.
    ClickLine(OptionTypeIndex::SoundFx);
    ClickLine(OptionTypeIndex::ShowNormalDamage);
    ClickLine(OptionTypeIndex::AutoLock5Grade);
    // Readers see a click at once; the file follows only when the window closes.
    EXPECT_FALSE(options().GetOptionOnOffState(OptionTypeIndex::SoundFx));
    EXPECT_TRUE(options().GetOptionOnOffState(OptionTypeIndex::AutoLock5Grade));
    EXPECT_EQ(scene.ReadFile("Option"), std::nullopt);
    ASSERT_TRUE(Tap(OptionWindow::kCloseButtonId));
    EXPECT_FALSE(options().m_isVisible);
    // The sign-in line (4) shows the platform service: not signed in.
    EXPECT_EQ(scene.ReadFile("Option"), "1,0,0,1,0,1,1,1,0,1,1");

    uitest::UIServiceScene next;
    // The two scenes do not share files, so the saved text is carried over by hand before the
    // second start.
    next.WriteFile("Option", *scene.ReadFile("Option"));
    next.Boot();
    EXPECT_EQ(next.options->GetOptionString(), "1,0,0,1,0,1,1,1,0,1,1");
    EXPECT_FALSE(next.options->GetOptionOnOffState(OptionTypeIndex::ShowNormalDamage));
}

TEST_F(OptionWindowTest, LowPowerRunsAtTenFramesFromStartAndFifteenAfterTheWindowClosed) {
    scene.WriteFile("Option", "1,1,1,1,1,1,1,1,1,1,1");
    scene.Boot();
    // The same option gives two rates: 10 when it is applied at start and 15 when it is applied by
    // closing the window.
    EXPECT_EQ(frameRate(), 10);
    EXPECT_EQ(sleep(), engine::SleepTimeout::SystemSetting);

    options().OpenWindow();
    EXPECT_EQ(frameRate(), 10);  // opening changes nothing
    options().CloseWindow();
    EXPECT_EQ(frameRate(), 15);
    EXPECT_EQ(sleep(), engine::SleepTimeout::SystemSetting);
    EXPECT_EQ(scene.runtime.application().vSyncCount(), 0);

    options().OpenWindow();
    // The option was on, so this click turns it off; the 30 frames and the sleep lock return with
    // the next close.
    ClickLine(OptionTypeIndex::LowCPU);
    EXPECT_EQ(frameRate(), 15);  // applied only on closing
    options().CloseWindow();
    EXPECT_EQ(frameRate(), 30);
    EXPECT_EQ(sleep(), engine::SleepTimeout::NeverSleep);
}

TEST_F(OptionWindowTest, TheFullScreenOptionActsAtStartOnly) {
    // Index 5, HideHomeBtn, is off in this file.
    scene.WriteFile("Option", "1,1,1,1,1,0,1,1,0,1,0");
    scene.Boot();
    EXPECT_FALSE(scene.runtime.screen().immersive());
    options().OpenWindow();
    ClickLine(OptionTypeIndex::HideHomeBtn);
    options().CloseWindow();
    // The option is on by now, but closing the window does not apply it, so the screen stays as it
    // was at start.
    EXPECT_FALSE(scene.runtime.screen().immersive());
}

TEST_F(OptionWindowTest, ClosingWithMusicOffStopsItAndForgetsItsNameAndWithMusicOnRestartsIt) {
    scene.Boot();
    engine::Audio& audio = scene.runtime.audio();
    scene.sounds().PlaySound("Battle04", false, 1);
    ASSERT_TRUE(audio.music().isPlaying());

    options().OpenWindow();
    ClickLine(OptionTypeIndex::BGM);
    EXPECT_TRUE(audio.music().isPlaying());  // until the window closes
    options().CloseWindow();
    EXPECT_FALSE(audio.music().isPlaying());
    // Only the remembered name is cleared. The music channel keeps its clip, which is why
    // switching the option on again can restart Battle04 without being told the name.
    EXPECT_EQ(scene.sounds().m_LastPlayBGMFileName, "");

    options().OpenWindow();
    ClickLine(OptionTypeIndex::BGM);
    // Emptying the record here lets the counts below start at zero: 1 after this close, 2 after
    // PlaySound and 3 after the last close.
    audio.ClearPlayed();
    options().CloseWindow();  // on again: the current music starts from its beginning
    ASSERT_EQ(audio.played().size(), 1u);
    EXPECT_EQ(audio.played()[0].clip, "Battle04");
    EXPECT_EQ(audio.played()[0].kind, engine::PlayKind::Music);
    // The name was forgotten, so asking for the same music starts it afresh.
    scene.sounds().PlaySound("Battle04", false, 1);
    EXPECT_EQ(audio.PlayCount("Battle04"), 2u);

    options().OpenWindow();
    options().CloseWindow();  // closing with music on restarts it again
    EXPECT_EQ(audio.PlayCount("Battle04"), 3u);
}

TEST_F(OptionWindowTest, OpeningShowsTheInvitationCodeAndTheSignInStateOfThePlatformService) {
    scene.Boot();
    // Set before OpenWindow, as the label is checked right after opening.
    scene.user().m_UserInfo.m_RecomCode = 48213;
    options().OpenWindow();
    EXPECT_TRUE(options().m_isVisible);
    EXPECT_TRUE(options().m_MainPanel->activeSelf());
    EXPECT_EQ(options().m_RecommndCodeLabel->text(), "친구 초대 코드 : 48213");
    EXPECT_FALSE(options().GetOptionOnOffState(OptionTypeIndex::GoogleLogin));  // not signed in

    // Switching the line on starts a sign-in; it completes on a later frame.
    ClickLine(OptionTypeIndex::GoogleLogin);
    // The line shows on as soon as it is clicked, before the service has answered, so it does not
    // prove a completed sign-in.
    EXPECT_TRUE(options().GetOptionOnOffState(OptionTypeIndex::GoogleLogin));
    EXPECT_EQ(scene.signIn.signInAttempts(), 1);
    scene.Step();
    EXPECT_TRUE(scene.signIn.IsSignedIn());
    options().CloseWindow();
    options().OpenWindow();
    // Reopening takes the state from the service again, and it now agrees with the line.
    EXPECT_TRUE(options().GetOptionOnOffState(OptionTypeIndex::GoogleLogin));

    ClickLine(OptionTypeIndex::GoogleLogin);  // off signs out
    EXPECT_FALSE(scene.signIn.IsSignedIn());
    EXPECT_FALSE(options().GetOptionOnOffState(OptionTypeIndex::GoogleLogin));
}

TEST_F(OptionWindowTest, AFailedSignInLeavesTheLineOnUntilTheWindowOpensAgain) {
    scene.Boot();
    // With these settings the sign-in attempt fails. They are set before the click, because the
    // click is what starts the attempt.
    scene.signIn.SetSettings(platform::PlatformSignInSettings{false, "", ""});
    options().OpenWindow();
    ClickLine(OptionTypeIndex::GoogleLogin);
    scene.Step();
    EXPECT_FALSE(scene.signIn.IsSignedIn());
    // A failure is not reported back to the line; only the next OpenWindow corrects it.
    EXPECT_TRUE(options().GetOptionOnOffState(OptionTypeIndex::GoogleLogin));
    options().CloseWindow();
    options().OpenWindow();
    EXPECT_FALSE(options().GetOptionOnOffState(OptionTypeIndex::GoogleLogin));
}

TEST_F(OptionWindowTest, ThePageButtonsOpenTheConfiguredAddressesAndAnEmptyAddressOpensNothing) {
    scene.Boot();
    options().OpenWindow();
    ASSERT_TRUE(Tap(OptionWindow::kQAButtonId));
    ASSERT_TRUE(Tap(OptionWindow::kReviewButtonId));
    ASSERT_TRUE(Tap(OptionWindow::kMakerPageButtonId));
    EXPECT_EQ(scene.runtime.application().openedUrls(),
              (std::vector<std::string>{"https://qa.example/board", "https://store.example/game",
                                        "https://store.example/maker"}));
    // The button stays active and the tap succeeds, but the count of opened pages remains three.
    options().m_QAPageUrl.clear();
    ASSERT_TRUE(Tap(OptionWindow::kQAButtonId));
    EXPECT_EQ(scene.runtime.application().openedUrls().size(), 3u);
}

TEST_F(OptionWindowTest, TheAutoToggleFileSetsTheBattleTogglesAndTheirStringIsReadBack) {
    scene.WriteFile("AutoToggle", "1,2,1");
    // Build comes first so that the toggles exist and can be given a state before Boot reads the
    // file. Toggle 1 starts on to show that the file's 2 switches it off, and toggle 3 to show
    // that it is left alone.
    scene.Build();
    scene.autoToggles[1]->SetValue(true);
    scene.autoToggles[3]->SetValue(true);
    scene.Boot();
    EXPECT_TRUE(scene.autoToggles[0]->value());
    EXPECT_FALSE(scene.autoToggles[1]->value());  // 2 counts as off
    EXPECT_TRUE(scene.autoToggles[2]->value());
    EXPECT_TRUE(scene.autoToggles[3]->value());  // beyond the line: the scene's state
    EXPECT_EQ(options().GetAutoToggleString(), "1,0,1,1");
    scene.autoToggles[0]->SetValue(false);
    // The string is built from the toggles at the time of the call, not from the text that was
    // loaded.
    EXPECT_EQ(options().GetAutoToggleString(), "0,0,1,1");
}

TEST_F(OptionWindowTest, TheTutorialFileSetsItsFlagsAndIgnoresValuesBeyondThirty) {
    // Five values and twenty zeros put the first of the trailing ones at index 25, so flag 29, the
    // last one kept, is on. Entry 4 is not a number and leaves its flag off.
    scene.WriteFile("Tutorial", "1,0,2,1,x," + Zeros(20) + ",1,1,1,1,1,1,1,1");  // 34 values
    scene.Boot();
    EXPECT_TRUE(options().m_ShowedTutorial[0]);
    EXPECT_FALSE(options().m_ShowedTutorial[2]);
    EXPECT_TRUE(options().m_ShowedTutorial[3]);
    EXPECT_FALSE(options().m_ShowedTutorial[4]);
    EXPECT_TRUE(options().m_ShowedTutorial[29]);
    EXPECT_EQ(text::Split(options().GetTutorialString(), ',').size(), 30u);
}

// Loads the game tables after Boot, because the tutorial texts come from stage rows that start-up
// alone does not provide.
class OptionWindowTutorialTest : public OptionWindowTest {
protected:
    void SetUp() override {
        scene.Boot();
        scene.tables().LoadGameTable(0);
    }
    TalkWindowManager& talk() { return *Main::m_TalkWindowManager; }
    // Returns the talk for language index 0. The row is dereferenced unchecked, so floor must be
    // in the loaded tables.
    std::vector<std::string> IntroTalk(int floor) { return scene.tables().Find_SST_Table(floor)->StageIntroTalk[0]; }
};


TEST_F(OptionWindowTutorialTest, TheFirstOpeningShowsTheTalkAndSavesItsFlagTheSecondShowsNothing) {
    options().ShowTutorialTalk(TutorialType::INN, false);
    EXPECT_TRUE(talk().m_isVisible);
    EXPECT_EQ(talk().m_TalkType, TalkType::TutorialTalk);
    // The row is 10002 plus the type's value: INN is 1, which gives 10003 here and flag index 1 in
    // the file.
    EXPECT_EQ(talk().m_CurTalkList, IntroTalk(10003));
    // Without this check, two empty lists would compare equal and the test would prove nothing.
    EXPECT_FALSE(talk().m_CurTalkList.empty());
    // The flag is written as soon as the talk is shown, without waiting for the window to close.
    // One 0, one 1 and 28 zeros make up the 30 flags.
    EXPECT_EQ(scene.ReadFile("Tutorial"), "0,1," + Zeros(28));

    // Wiping the talk window by hand means anything found in it afterwards must come from the
    // second call.
    talk().m_CurTalkList.clear();
    talk().m_isVisible = false;
    options().ShowTutorialTalk(TutorialType::INN, false);
    EXPECT_FALSE(talk().m_isVisible);
    EXPECT_TRUE(talk().m_CurTalkList.empty());
}

TEST_F(OptionWindowTutorialTest, TheTipButtonShowsTheTalkAgainEveryTime) {
    options().ShowTutorialTalk(TutorialType::INN, false);
    for (int i = 0; i < 2; ++i) {
        talk().m_CurTalkList.clear();
        talk().m_isVisible = false;
        // Passing true skips the check of the flag, which the first call has already set.
        options().ShowTutorialTalk(TutorialType::INN, true);
        EXPECT_TRUE(talk().m_isVisible);
        EXPECT_EQ(talk().m_CurTalkList, IntroTalk(10003));
    }
    EXPECT_EQ(scene.ReadFile("Tutorial"), "0,1," + Zeros(28));
}

TEST_F(OptionWindowTutorialTest, TheTalkIsTheIntroTalkOfRowTenThousandTwoPlusTheTypeInTheSelectedLanguage) {
    scene.user().m_SelectedLanguageIndex = 1;
    options().ShowTutorialTalk(TutorialType::AZIT, false);
    // AZIT is 13, so the row is 10002 + 13 = 10015, and language index 1 picks the second talk
    // list.
    EXPECT_EQ(talk().m_CurTalkList, scene.tables().Find_SST_Table(10015)->StageIntroTalk[1]);
    EXPECT_TRUE(options().m_ShowedTutorial[13]);
    EXPECT_FALSE(options().m_ShowedTutorial[1]);
}

// Uses the base fixture on purpose, so no stage rows are loaded. SHOP is 5 and needs row 10007,
// the number expected in the log. The flag stays off, so the talk is not counted as shown.
TEST_F(OptionWindowTest, WithoutItsStageRowATutorialTalkEndsWithAnErrorAndNoFlag) {
    scene.Boot();  // the stage rows load only after a login
    options().ShowTutorialTalk(TutorialType::SHOP, false);
    EXPECT_FALSE(Main::m_TalkWindowManager->m_isVisible);
    EXPECT_FALSE(options().m_ShowedTutorial[5]);
    EXPECT_EQ(scene.ReadFile("Tutorial"), std::nullopt);
    EXPECT_TRUE(scene.log.Contains("10007"));
}

}  // namespace
}  // namespace game
