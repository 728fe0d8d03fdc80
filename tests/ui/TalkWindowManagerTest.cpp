/*
 * Plays talk scripts through the talk window and checks what is shown, when a step passes and what
 * the end of a talk sets off. A script is a list of key=value lines: the lines before a speech set
 * up its step, and the speech line completes it. A step passes on a tap, on a named game action
 * with a matching count, or by itself under auto repeat. After the last one the end action of the
 * talk's kind runs at once, and the window closes a quarter of a second later. TalkWindowScene
 * supplies the lobby, stage, user and tables whose state the end actions change.
 */
#include "ui/TalkWindowManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "ui/TalkWindowScene.h"
#include "ui/Vesk_TweenPanelManager.h"

namespace game {
namespace {

using talktest::TalkWindowScene;

// What one step is expected to show: the speaker's name, the text and the name of the face object.
struct Step {
    std::string name;
    std::string speech;
    std::string face;
};

class TalkWindowManagerTest : public ::testing::Test {
protected:
    // Also checks that exactly one face is present, so a face left over from the previous speaker
    // fails the step, and that holder 0 stays closed while the speaking holder is open.
    void ExpectStep(const Step& step) {
        EXPECT_EQ(scene.Name(), step.name);
        EXPECT_EQ(scene.Speech(), step.speech);
        EXPECT_EQ(scene.Faces(), std::vector<std::string>{step.face});
        EXPECT_TRUE(scene.TalkBoxShown());
        EXPECT_TRUE(scene.speakingHolder().m_isOpen);
        EXPECT_FALSE(scene.talk->m_TalkWindowRightFace[0]->m_isOpen);
    }
    // Runs the close of a talk that has ended.
    void FinishClose() { scene.StepSeconds(TalkWindowManager::kCloseSeconds + 0.05); }

    // Built anew for each test, so lobby and stage both start in their NONE state.
    TalkWindowScene scene;
};

TEST_F(TalkWindowManagerTest, TheIntroPlaysStepByStepThenTheGameFlowAsksForTheNickname) {
    const std::vector<Step> steps = {
        {"Narrator", "Long ago, the kingdom of Lumen lived in peace.", "face_narrator"},
        {"Narrator", "One night, the Demon King woke in the abyss.", "face_narrator"},
        {"Demon King", "The light of Lumen will fade forever!", "face_demon_king"},
        {"Princess Aria", "Hero, please lend us your strength!", "face_princess_0"},
        {"Princess Aria", "First, tell me your name.", "face_princess_0"},
    };
    // OpenWindow shows the first step by itself; the loop taps once per step, and the fifth tap
    // ends the talk.
    scene.talk->OpenWindow(TalkType::Intro, scene.IntroTalk(Lobby::kIntroTalkFloor));
    EXPECT_TRUE(scene.talk->m_isVisible);
    EXPECT_TRUE(scene.PanelShown());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        scene.Step();
        ExpectStep(steps[i]);
        // One sound per step, so the count also shows that waiting does not replay it.
        EXPECT_EQ(scene.StepSounds(), i + 1);
        // Without a tap the step stays.
        scene.StepSeconds(2);
        EXPECT_EQ(scene.Speech(), steps[i].speech);
        // Checked before each tap, the last included: the lobby must not move on until the final
        // step has been passed.
        EXPECT_EQ(scene.lobby->GetState(), LOBBYSTATE::NONE);
        scene.Tap();
    }
    EXPECT_EQ(scene.lobby->GetState(), LOBBYSTATE::CREATENICKNAME);
    EXPECT_EQ(scene.StepSounds(), steps.size());
    // The end action runs when the close starts; the window goes 0.25 s later.
    EXPECT_TRUE(scene.PanelShown());
    FinishClose();
    EXPECT_FALSE(scene.talk->m_isVisible);
    EXPECT_FALSE(scene.PanelShown());
    EXPECT_TRUE(scene.Faces().empty());
}

TEST_F(TalkWindowManagerTest, TheFaceIsLiftedAboveTheUIOnce) {
    scene.talk->OpenWindow(TalkType::Tutorial, {"charindex=2", "speech=Hello"});
    ASSERT_EQ(scene.FaceRoot().children().size(), 1u);
    auto* renderer = scene.FaceRoot().children()[0]->GetComponent<engine::Renderer>();
    // The offset must be added to the prefab's own order a single time. Adding it twice would give
    // a sum higher by another kFaceSortOrder.
    EXPECT_EQ(renderer->sortingOrder, talktest::kFaceSortingOrder + TalkWindowManager::kFaceSortOrder);
}

class TalkWindowManagerAutoRepeatTest : public TalkWindowManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(TalkWindowManagerAutoRepeatTest, EveryStepPassesWithinASecondWithoutATap) {
    scene.SetAutoRepeat(GetParam(), true);
    scene.talk->OpenWindow(TalkType::StageIntro, scene.IntroTalk(Lobby::kIntroTalkFloor));
    // The first speech is taken right after opening, since the first auto pass comes with the very
    // next frame.
    std::vector<std::string> speeches{scene.Speech()};
    // Ten seconds is only a bound that keeps a stuck talk from looping forever; the five steps
    // need about one second each.
    for (int frame = 0; frame < 10 * 30 && scene.talk->m_isVisible; ++frame) {
        scene.Step();
        // Stops recording once the window is hidden and notes a speech when it differs from the
        // last one, so frames that show the same step add nothing.
        if (scene.talk->m_isVisible && scene.Speech() != speeches.back()) speeches.push_back(scene.Speech());
    }
    EXPECT_EQ(speeches.size(), 5u);
    EXPECT_FALSE(scene.talk->m_isVisible);
    EXPECT_EQ(scene.stage->m_RoomState, GAMEROOMSTATE::PLAYING);
}

TEST_P(TalkWindowManagerAutoRepeatTest, AStepPassesOnceASecond) {
    scene.SetAutoRepeat(GetParam(), true);
    scene.talk->OpenWindow(TalkType::Tutorial, {"speech=a", "speech=b", "speech=c"});
    scene.Step();  // the first auto pass is due at once
    EXPECT_EQ(scene.Speech(), "b");
    // 0.9 s after the pass the step still stands; 0.2 s more makes 1.1 s, past the one second
    // between passes.
    scene.StepSeconds(0.9);
    EXPECT_EQ(scene.Speech(), "b");
    scene.StepSeconds(0.2);
    EXPECT_EQ(scene.Speech(), "c");
}

INSTANTIATE_TEST_SUITE_P(RepeatLines, TalkWindowManagerAutoRepeatTest, ::testing::Values(0, 1));

TEST_F(TalkWindowManagerTest, OtherAutoPlayLinesDoNotPassSteps) {
    scene.SetAutoRepeat(2, true);
    scene.SetAutoRepeat(3, true);
    scene.talk->OpenWindow(TalkType::Tutorial, {"speech=a", "speech=b"});
    scene.StepSeconds(3);
    EXPECT_EQ(scene.Speech(), "a");
}

// One kind of talk with the state it starts from and the state expected after its end. Fields that
// a kind should leave alone repeat their starting value.
struct EndCase {
    const char* label;
    TalkType kind;
    int floor;            // the current stage row's floor; 0: none
    int pendingDay;       // the pending attendance day
    LOBBYSTATE flow;      // expected game flow
    GAMEROOMSTATE room;   // expected room state
    int dayAfter;         // expected pending day
    bool rewardOpened;
};

class TalkWindowManagerEndTest : public TalkWindowManagerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TalkWindowManagerEndTest, TheEndOfTheScriptMovesTheGameOnByKind) {
    const EndCase& c = GetParam();
    // The row lives on this stack frame and the stage keeps a pointer to it, so the pointer is
    // cleared at the end of the test.
    StageStateTable row;
    row.m_Floor = c.floor;
    // Floor 0 leaves the pointer null, which covers a stage end without a current stage.
    if (c.floor != 0) scene.stage->m_CurStageTable = &row;
    scene.user->iGetDayRewardArrayIndex = c.pendingDay;

    scene.talk->OpenWindow(c.kind, {"charindex=1", "speech=Last words"});
    scene.Step();
    // The script has a single speech, so nothing may change before the tap below.
    EXPECT_EQ(scene.lobby->GetState(), LOBBYSTATE::NONE);
    EXPECT_EQ(scene.stage->m_RoomState, GAMEROOMSTATE::NONE);
    scene.Tap();

    // Checked before the close has run: the end action belongs to the tap, not to the hiding of
    // the window.
    EXPECT_EQ(scene.lobby->GetState(), c.flow);
    EXPECT_EQ(scene.stage->m_RoomState, c.room);
    EXPECT_EQ(scene.user->iGetDayRewardArrayIndex, c.dayAfter);
    EXPECT_EQ(scene.dayReward->m_isVisible, c.rewardOpened);
    FinishClose();
    EXPECT_FALSE(scene.talk->m_isVisible);
    scene.stage->m_CurStageTable = nullptr;
}

// A pending day of -1 means no reward is waiting. The first lobby talk consumes day 3, leaving -1,
// and opens the reward window, whereas the two tutorial kinds leave it at 3. A stage end normally
// leads to SHOWLEVELUP, but on floor 10000 it goes to the lobby and leaves the room state alone.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TalkWindowManagerEndTest,
    ::testing::Values(
        EndCase{"Intro", TalkType::Intro, 0, -1, LOBBYSTATE::CREATENICKNAME, GAMEROOMSTATE::NONE, -1, false},
        EndCase{"StageIntro", TalkType::StageIntro, 15, -1, LOBBYSTATE::NONE, GAMEROOMSTATE::PLAYING, -1, false},
        EndCase{"StageEnd", TalkType::StageEnd, 15, -1, LOBBYSTATE::NONE, GAMEROOMSTATE::SHOWLEVELUP, -1, false},
        EndCase{"StageEndWithoutStage", TalkType::StageEnd, 0, -1, LOBBYSTATE::NONE, GAMEROOMSTATE::SHOWLEVELUP, -1,
                false},
        EndCase{"TutorialStageEnd", TalkType::StageEnd, 10000, -1, LOBBYSTATE::LOBBY, GAMEROOMSTATE::NONE, -1, false},
        EndCase{"FirstLobbyWithReward", TalkType::FirstLobbyTalk, 0, 3, LOBBYSTATE::NONE, GAMEROOMSTATE::NONE, -1,
                true},
        EndCase{"FirstLobbyWithoutReward", TalkType::FirstLobbyTalk, 0, -1, LOBBYSTATE::NONE, GAMEROOMSTATE::NONE, -1,
                false},
        EndCase{"Tutorial", TalkType::Tutorial, 15, 3, LOBBYSTATE::NONE, GAMEROOMSTATE::NONE, 3, false},
        EndCase{"TutorialTalk", TalkType::TutorialTalk, 15, 3, LOBBYSTATE::NONE, GAMEROOMSTATE::NONE, 3, false}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.label); });

TEST_F(TalkWindowManagerTest, TheSpeakerStaysUntilAnotherCharindexLine) {
    scene.talk->OpenWindow(TalkType::Tutorial, {"charindex=2", "speech=Hello", "speech=Bye"});
    ExpectStep({"Celeste", "Hello", "face_8"});
    scene.Tap();
    // The second step has no charindex line of its own, so name and face carry over from the
    // first.
    ExpectStep({"Celeste", "Bye", "face_8"});
    EXPECT_TRUE(scene.talk->m_isVisible);
    scene.Tap();
    FinishClose();
    EXPECT_FALSE(scene.talk->m_isVisible);
}

TEST_F(TalkWindowManagerTest, AnEmptySpeechHidesTheTalkBoxButKeepsTheFace) {
    scene.talk->OpenWindow(TalkType::Tutorial, {"charindex=1", "speech=Look!", "speech="});
    // The empty speech is still a step: the tap lands on it instead of ending the talk. The
    // speaker stays set, and just the box and the holder are closed.
    scene.Tap();
    EXPECT_FALSE(scene.TalkBoxShown());
    EXPECT_FALSE(scene.speakingHolder().m_isOpen);
    EXPECT_EQ(scene.Speech(), "");
    EXPECT_EQ(scene.Name(), "Lancelot");
    EXPECT_EQ(scene.Faces(), std::vector<std::string>{"face_7"});
}

TEST_F(TalkWindowManagerTest, ANormalPieceStepPassesOnlyOnItsExactCount) {
    // Auto repeat is on to show that it does not pass a step that waits for a named action.
    scene.SetAutoRepeat(0, true);
    scene.talk->OpenWindow(TalkType::Tutorial, {"mustNeedAction=normalpiece^3", "speech=Match three", "speech=Done"});
    // The number after the caret is the count the action has to report.
    EXPECT_EQ(scene.talk->GetPuzzleMatchCnt(), 3);
    scene.Tap();
    scene.StepSeconds(2);
    // Each call has one part wrong, first the count and then the name. Both must match in the same
    // call for the step to pass.
    scene.talk->SetTalkPassAction("normalpiece", 2);
    scene.talk->SetTalkPassAction("settingend", 3);
    scene.Step();
    EXPECT_EQ(scene.Speech(), "Match three");
    scene.talk->SetTalkPassAction("normalpiece", 3);
    scene.Step();
    EXPECT_EQ(scene.Speech(), "Done");
    // The next step waits for a tap again.
    EXPECT_EQ(scene.talk->GetPuzzleMatchCnt(), 1);
    EXPECT_EQ(scene.talk->m_TalkWindowState.m_CurTalkPassActionString, "mouseclick");
}

TEST_F(TalkWindowManagerTest, ASettingEndStepPassesOnItsCount) {
    scene.talk->OpenWindow(TalkType::Tutorial, {"mustNeedAction=settingend^1", "speech=Set up", "speech=Done"});
    EXPECT_EQ(scene.talk->GetPuzzleMatchCnt(), 1);
    // A mouse click reported with the right count does not help, because the step waits for
    // another action name.
    scene.talk->SetTalkPassAction("mouseclick", 1);
    scene.talk->SetTalkPassAction("settingend", 2);
    scene.Step();
    EXPECT_EQ(scene.Speech(), "Set up");
    scene.talk->SetTalkPassAction("settingend", 1);
    scene.Step();
    EXPECT_EQ(scene.Speech(), "Done");
}

TEST_F(TalkWindowManagerTest, EveryStepUsesHolderOne) {
    scene.talk->OpenWindow(TalkType::Tutorial, {"charside=0", "charindex=3", "speech=Left?"});
    EXPECT_EQ(scene.talk->m_pCurTalkWindowRightFace, &scene.speakingHolder());
    // The script asks for side 0, but the state holds 1: the charside line has no effect on the
    // holder.
    EXPECT_EQ(scene.talk->m_TalkWindowState.m_CharSide, 1);
    ExpectStep({"Orion", "Left?", "face_23"});
    EXPECT_TRUE(scene.talk->m_TalkWindowRightFace[0]->m_CharName->text().empty());
}

TEST_F(TalkWindowManagerTest, WithoutACharindexLineTheSpeakerIsRowZero) {
    scene.talk->OpenWindow(TalkType::Tutorial, {"charindex=5", "speech=Earlier talk"});
    // The second talk opens over the first one. Speaker 5 must not carry over, so the state has to
    // be reset on opening and not just on closing.
    scene.talk->OpenWindow(TalkType::Tutorial, {"speech=Hi"});
    ExpectStep({"Princess Aria", "Hi", "face_princess_0"});
}

TEST_F(TalkWindowManagerTest, WithoutRowZeroAScriptWithoutSpeakerShowsNoNameAndNoFace) {
    // Takes away the default speaker's row, so the lookup for a script without a charindex line
    // finds nothing.
    scene.tables->m_TKT[0].reset();
    scene.talk->OpenWindow(TalkType::Tutorial, {"speech=Hi"});
    EXPECT_EQ(scene.Name(), "");
    EXPECT_TRUE(scene.Faces().empty());
    EXPECT_EQ(scene.Speech(), "Hi");
}

TEST_F(TalkWindowManagerTest, SpeakerMinusOneShowsNoFaceAndNoName) {
    // -1 clears the speaker in the middle of a talk, in contrast to a missing charindex line,
    // which keeps the last one.
    scene.talk->OpenWindow(TalkType::Tutorial, {"charindex=1", "speech=a", "charindex=-1", "speech=b"});
    scene.Tap();
    EXPECT_EQ(scene.Name(), "");
    EXPECT_TRUE(scene.Faces().empty());
    EXPECT_EQ(scene.Speech(), "b");
}

TEST_F(TalkWindowManagerTest, TheStepSoundPlaysOncePerStepIncludingTheFirst) {
    scene.talk->OpenWindow(TalkType::Tutorial, {"speech=a", "speech=b", "speech=c"});
    EXPECT_EQ(scene.StepSounds(), 1u);
    scene.Tap();
    scene.Tap();
    EXPECT_EQ(scene.StepSounds(), 3u);
    // This tap ends the talk. No new step is shown, so no sound is added.
    scene.Tap();
    EXPECT_EQ(scene.StepSounds(), 3u);
}

TEST_F(TalkWindowManagerTest, AnEmptyScriptEndsInsideOpenWindowAndClosesAQuarterSecondLater) {
    scene.talk->OpenWindow(TalkType::Intro, {});
    // With no speech to wait for, the end action has already run when OpenWindow returns.
    EXPECT_EQ(scene.lobby->GetState(), LOBBYSTATE::CREATENICKNAME);
    EXPECT_TRUE(scene.talk->m_isVisible);
    // Seven frames at 30 a second are 0.23 s, just short of the quarter second; two more make 0.3
    // s and pass it.
    scene.Step(7);
    EXPECT_TRUE(scene.talk->m_isVisible);
    scene.Step(2);
    EXPECT_FALSE(scene.talk->m_isVisible);
    EXPECT_FALSE(scene.PanelShown());
}

// Scripts that are not well formed play without harm and end with their kind's action.
struct MalformedCase {
    const char* label;
    std::vector<std::string> script;
    std::string name;    // speaker name of the first step
    std::string speech;  // speech of the first step
    int taps;            // taps until the talk ends
};

class TalkWindowManagerMalformedTest : public TalkWindowManagerTest,
                                       public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(TalkWindowManagerMalformedTest, PlaysAndEnds) {
    const MalformedCase& c = GetParam();
    scene.talk->OpenWindow(TalkType::Intro, c.script);
    // With no taps the talk has ended inside OpenWindow, so there is no first step to compare.
    if (c.taps > 0) {
        EXPECT_EQ(scene.Name(), c.name);
        EXPECT_EQ(scene.Speech(), c.speech);
    }
    for (int tap = 0; tap < c.taps; ++tap) {
        // Each tap must find the talk still running, so a script that ends a tap too early fails
        // here, and one that ends too late fails after the loop.
        EXPECT_EQ(scene.lobby->GetState(), LOBBYSTATE::NONE) << "tap " << tap;
        scene.Tap();
    }
    EXPECT_EQ(scene.lobby->GetState(), LOBBYSTATE::CREATENICKNAME);
    FinishClose();
    EXPECT_FALSE(scene.talk->m_isVisible);
}

// A number that cannot be read or does not fit leaves the default speaker, row 0, while a readable
// number without a row, such as 99, gives an empty name. An action line without a usable count
// still passes on one tap. Lines after the last speech add no step, and a script without any
// speech ends on opening, hence zero taps. The last case has a key's name inside the spoken text,
// which must stay plain speech.
INSTANTIATE_TEST_SUITE_P(
    Scripts, TalkWindowManagerMalformedTest,
    ::testing::Values(
        MalformedCase{"NotANumber", {"charindex=2", "speech=a", "charindex=two", "speech=b"}, "Celeste", "a", 2},
        MalformedCase{"EmptyNumber", {"charindex=", "speech=a"}, "Princess Aria", "a", 1},
        MalformedCase{"HugeNumber", {"charindex=99999999999", "speech=a"}, "Princess Aria", "a", 1},
        MalformedCase{"NoSuchSpeaker", {"charindex=99", "speech=a"}, "", "a", 1},
        MalformedCase{"MissingFace", {"charindex=8", "speech=a"}, "Merchant", "a", 1},
        MalformedCase{"UnknownKey", {"frobnicate=1", "not a key at all", "speech=a"}, "Princess Aria", "a", 1},
        MalformedCase{"ActionWithoutCount", {"mustNeedAction=normalpiece", "speech=a"}, "Princess Aria", "a", 1},
        MalformedCase{"ActionWithBadCount", {"mustNeedAction=normalpiece^x", "speech=a"}, "Princess Aria", "a", 1},
        MalformedCase{"MissingObject", {"loadanifile=NoSuchObject", "setaniname=idle", "speech=a"}, "Princess Aria",
                      "a", 1},
        MalformedCase{"AnimationWithoutObject", {"setaniname=idle", "speech=a"}, "Princess Aria", "a", 1},
        MalformedCase{"MaskAndPieceLines", {"SetMask=a^1^2", "SetPieceType=^^", "speech=a"}, "Princess Aria", "a", 1},
        MalformedCase{"TailAfterLastSpeech", {"speech=a", "charindex=3", "loadanifile=NoSuchObject"}, "Princess Aria",
                      "a", 1},
        MalformedCase{"NoSpeechAtAll", {"charindex=3", "charstate=1"}, "", "", 0},
        MalformedCase{"Empty", {}, "", "", 0},
        MalformedCase{"SpeechNamingAKey", {"charindex=1", "speech=the charindex key"}, "Lancelot",
                      "the charindex key", 1}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.label); });

class TalkWindowManagerObjectTest : public TalkWindowManagerTest {
protected:
    TalkWindowManagerObjectTest() {
        for (const char* name : {"Dragon", "Castle"}) {
            // Registered before a test opens a talk, under the names the loadanifile lines use.
            // The link component sits beside the animator it points to.
            scene.runtime.resources().RegisterPrefab(name, [](engine::SceneObject& object) {
                auto* animator = object.AddComponent<engine::Animator>();
                object.AddComponent<AnimatorLink>(animator);
            });
        }
    }
    // Counts copies under the main panel by name and leaves out those already marked as destroyed.
    int LoadedObjects(const char* name) {
        int count = 0;
        for (engine::SceneObject* child : scene.talk->m_MainPanel->children())
            if (child->name() == name && !child->isDestroyed()) ++count;
        return count;
    }
};

TEST_F(TalkWindowManagerObjectTest, ALoadedObjectPlaysItsStatesAndGoesWithTheClose) {
    scene.talk->OpenWindow(TalkType::Tutorial, {"loadanifile=Dragon", "setaniname=fly", "speech=a", "setaniname=land",
                                                "speech=b"});
    ASSERT_EQ(LoadedObjects("Dragon"), 1);
    engine::SceneObject* dragon = scene.talk->m_pCurAnimatorObj.get();
    ASSERT_NE(dragon, nullptr);
    // The object is placed at the panel's origin with scale one.
    EXPECT_EQ(dragon->transform().localPosition, engine::Vector3::Zero());
    EXPECT_EQ(dragon->transform().localScale, engine::Vector3::One());
    EXPECT_EQ(dragon->GetComponent<engine::Animator>()->currentClip(), "fly");
    // Both strings are emptied once used. A name left here would load the object or set the state
    // again on the next step.
    EXPECT_TRUE(scene.talk->m_TalkWindowState.m_LoadFileName.empty());
    EXPECT_TRUE(scene.talk->m_TalkWindowState.m_SetAniName.empty());
    scene.Tap();
    EXPECT_EQ(dragon->GetComponent<engine::Animator>()->currentClip(), "land");
    // A new state goes to the object already loaded; it does not create a second copy.
    EXPECT_EQ(LoadedObjects("Dragon"), 1);
    scene.Tap();
    FinishClose();
    EXPECT_EQ(LoadedObjects("Dragon"), 0);
    EXPECT_EQ(scene.talk->m_pCurAnimatorObj.get(), nullptr);
}

TEST_F(TalkWindowManagerObjectTest, EveryObjectLoadedInATalkGoesWithTheClose) {
    // Loading Castle replaces the current object but leaves Dragon standing, so the close has to
    // remove more than the one it currently points to.
    scene.talk->OpenWindow(TalkType::Tutorial, {"loadanifile=Dragon", "speech=a", "loadanifile=Castle", "speech=b"});
    scene.Tap();
    EXPECT_EQ(LoadedObjects("Dragon"), 1);
    EXPECT_EQ(LoadedObjects("Castle"), 1);
    scene.Tap();
    FinishClose();
    EXPECT_EQ(LoadedObjects("Dragon"), 0);
    EXPECT_EQ(LoadedObjects("Castle"), 0);
}

TEST_F(TalkWindowManagerObjectTest, ObjectLinesAfterTheLastSpeechStayWithTheirTalk) {
    // The last two lines belong to no speech. They must not wait in the state and take effect in
    // the next talk.
    scene.talk->OpenWindow(TalkType::Tutorial, {"loadanifile=Dragon", "speech=a", "loadanifile=Castle", "setaniname=land"});
    scene.Tap();
    FinishClose();
    ASSERT_FALSE(scene.talk->m_isVisible);

    scene.talk->OpenWindow(TalkType::Tutorial, {"loadanifile=Dragon", "speech=b"});
    EXPECT_EQ(LoadedObjects("Castle"), 0);
    ASSERT_EQ(LoadedObjects("Dragon"), 1);
    // Had the leftover "land" survived, it would have been applied to the newly loaded Dragon.
    EXPECT_NE(scene.talk->m_pCurAnimatorObj->GetComponent<engine::Animator>()->currentClip(), "land");
}

TEST_F(TalkWindowManagerTest, ATalkOpenedWhileTheLastOneClosesStaysShown) {
    scene.talk->OpenWindow(TalkType::Tutorial, {"speech=first"});
    scene.Tap();
    // Two frames into the quarter-second close, the old close is still waiting to hide the window.
    scene.Step(2);
    scene.talk->OpenWindow(TalkType::Tutorial, {"speech=second", "speech=third"});
    // Waits past the moment when the first close would have hidden the window; reopening must have
    // made that close void.
    FinishClose();
    EXPECT_TRUE(scene.talk->m_isVisible);
    EXPECT_TRUE(scene.PanelShown());
    EXPECT_EQ(scene.Speech(), "second");
    scene.Tap();
    // The tap still works, so the new talk is truly playing and not merely visible.
    EXPECT_EQ(scene.Speech(), "third");
}

TEST_F(TalkWindowManagerTest, ATapDuringTheCloseDoesNotRepeatTheEndAction) {
    scene.talk->OpenWindow(TalkType::StageIntro, {"speech=Go!"});
    scene.Tap();
    ASSERT_EQ(scene.stage->m_RoomState, GAMEROOMSTATE::PLAYING);
    // Puts the state back by hand, so that a second run of the end action would show as PLAYING
    // again.
    scene.stage->m_RoomState = GAMEROOMSTATE::NONE;
    scene.Tap();
    scene.Tap();
    EXPECT_EQ(scene.stage->m_RoomState, GAMEROOMSTATE::NONE);
    // The extra taps show no step either, so the count stays at the one sound of the single
    // speech.
    EXPECT_EQ(scene.StepSounds(), 1u);
}

// Opens a talk from its Update in the frame the pointer goes down, before the
// talk window's own Update of that frame.
class TalkOpener : public engine::Component {
public:
    void Update() override {
        // Acts on the press itself, so the talk opens in the same frame in which the window could
        // read that press as a tap.
        if (!runtime().input().pointerPressedThisFrame()) return;
        Main::m_TalkWindowManager->OpenWindow(TalkType::Tutorial, {"speech=a", "speech=b"});
    }
};

TEST_F(TalkWindowManagerTest, TheTapThatOpensATalkDoesNotPassItsFirstStep) {
    // The opener sits on the root object so that its Update comes ahead of the talk window's.
    scene.root->AddComponent<TalkOpener>();
    scene.Step();
    // The press opens the talk and must be used up by that. If the window also took it as a tap,
    // the speech would already be "b".
    scene.Tap();
    ASSERT_TRUE(scene.talk->m_isVisible);
    EXPECT_EQ(scene.Speech(), "a");
    // One more frame makes sure the press was not merely put off to the next Update.
    scene.Step();
    EXPECT_EQ(scene.Speech(), "a");
}

TEST_F(TalkWindowManagerTest, ClosingFromOutsideEndsAPlayingTalkWithoutItsEndAction) {
    scene.talk->OpenWindow(TalkType::Intro, {"charindex=4", "speech=a", "speech=b"});
    // CloseWindow is a task and does its waiting across frames, so it has to be started on the
    // component to run.
    scene.talk->StartTask(scene.talk->CloseWindow());
    scene.Tap();
    // The tap comes during the close and must not pass the step, or the talk would go on under a
    // closing window.
    EXPECT_EQ(scene.Speech(), "a");
    FinishClose();
    EXPECT_FALSE(scene.talk->m_isVisible);
    EXPECT_FALSE(scene.PanelShown());
    EXPECT_TRUE(scene.Faces().empty());
    // The intro's end action would have set CREATENICKNAME; a close from outside leaves the lobby
    // as it was.
    EXPECT_EQ(scene.lobby->GetState(), LOBBYSTATE::NONE);
}

TEST_F(TalkWindowManagerTest, TheHolderSlidesInOnOpenAndOutOnClose) {
    auto* right = scene.speakingHolder().m_RightPanel;
    auto* left = scene.speakingHolder().m_LeftPanel;
    scene.talk->OpenWindow(TalkType::Tutorial, {"speech=a"});
    EXPECT_TRUE(right->m_isOpen);
    EXPECT_TRUE(left->m_isOpen);
    scene.Tap();
    // Checked right after the last tap: both panels start to slide out as the close begins, before
    // the window is hidden.
    EXPECT_FALSE(right->m_isOpen);
    EXPECT_FALSE(left->m_isOpen);
}

TEST_F(TalkWindowManagerTest, TheScriptAndTheNamesFollowTheSelectedLanguage) {
    // The user's language index and the table load are both set to 0 before the script is fetched,
    // because the script text and the speaker's name have to come out in the same language.
    scene.user->m_SelectedLanguageIndex = 0;
    scene.tables->LoadGameTable(0);
    scene.talk->OpenWindow(TalkType::Intro, scene.IntroTalk(Lobby::kIntroTalkFloor));
    EXPECT_EQ(scene.Name(), "이야기꾼");
    EXPECT_EQ(scene.Speech(), "옛날, 빛의 왕국 루멘은 평화로웠습니다.");
}

}  // namespace
}  // namespace game
