/*
 * Plays clips on an Animator in fixed time steps and checks which events fire, and in which frame.
 * The fixture parses a small timing table and puts the animator and an EventReceiver on one
 * object; the receiver writes the events it gets to a journal that the tests compare. It can also
 * start another clip from inside an event. A second suite feeds single lines to ClipTimings::Parse
 * and checks the accepted count and the log.
 */
#include "engine/Animator.h"

#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/ClipTimings.h"
#include "engine/SceneObject.h"

using namespace engine;
using enginetest::Journal;

namespace {

// Receives the animation events by name, like a unit's event trigger.
class EventReceiver : public Component {
public:
    // The fixture sets both pointers before a clip plays; the event methods use them unchecked.
    Journal* journal = nullptr;
    Animator* animator = nullptr;
    bool idleOnAttackEnd = false;

    // The frame number is part of the entry, as in "AttackEvent 6", so the tests pin the moment of
    // an event and not just the order.
    void Note(const char* what) {
        journal->push_back(std::string(what) + " " + std::to_string(runtime().time().frameCount));
    }
    void AttackEvent() { Note("AttackEvent"); }
    void AttackEndEvent() {
        Note("AttackEndEvent");
        // Changes the clip while the animator is still handing out the old clip's events.
        if (idleOnAttackEnd) animator->Play("idle");
    }
    void StepEvent() { Note("StepEvent"); }

    // The names in the timing table have to match these entries to reach a method.
    GC_MESSAGES(Component, Method("AttackEvent", &EventReceiver::AttackEvent),
                Method("AttackEndEvent", &EventReceiver::AttackEndEvent), Method("StepEvent", &EventReceiver::StepEvent))
};

class AnimatorTest : public enginetest::EngineTestFixture {
protected:
    AnimatorTest() {
        // A line holds model, clip, length in seconds, loop flag and the events as name@time.
        runtime.clipTimings().Parse(
            "# test timings\n"
            "default|attack1|1.0|0|AttackEvent@0.45,AttackEndEvent@1.0\n"
            "default|walk|0.5|1|StepEvent@0.0\n"
            "hero|attack1|2.0|0|AttackEvent@1.5\n");
        auto* model = runtime.CreateObject("model");
        animator = model->AddComponent<Animator>();
        receiver = model->AddComponent<EventReceiver>();
        receiver->journal = &journal;
        receiver->animator = animator;
        // Uses up frame 1 before a clip plays, so the first step of a test is frame 2.
        Frame();  // frame 1 at t = 0
    }
    Animator* animator = nullptr;
    EventReceiver* receiver = nullptr;
};

TEST_F(AnimatorTest, EventsFireInTheFrameTheirTimeIsPassed) {
    animator->Play("attack1");
    // Clip time is 0.4 in frame 5 and 0.5 in frame 6, so the event at 0.45 fires in frame 6. The
    // end event at 1.0 fires in frame 11, where its time is just reached.
    Frames(10, 0.1);  // frames 2..11, clip time 0.1 .. 1.0
    EXPECT_EQ(journal, (Journal{"AttackEvent 6", "AttackEndEvent 11"}));
    EXPECT_NEAR(animator->normalizedTime(), 1.0f, 1e-5);
    Frames(5, 0.1);  // a non-looping clip fires its events once
    EXPECT_EQ(journal.size(), 2u);
    // The time of a clip that does not loop runs on past its end.
    EXPECT_GT(animator->normalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, SpeedScalesClipTime) {
    animator->speed = 2;
    animator->Play("attack1");
    // Each step moves the clip by 0.2: 0.45 is passed at 0.6 in frame 4, and 1.0 is reached in
    // frame 6.
    Frames(5, 0.1);
    EXPECT_EQ(journal, (Journal{"AttackEvent 4", "AttackEndEvent 6"}));
}

TEST_F(AnimatorTest, PlayKeepsARunningClipUnlessATimeIsGiven) {
    animator->Play("attack1");
    Frames(3, 0.1);
    animator->Play("attack1");
    EXPECT_NEAR(animator->time(), 0.3f, 1e-5);
    // A given time counts even when it is 0, and puts the running clip back to it.
    animator->Play("attack1", 0);
    EXPECT_EQ(animator->time(), 0.0f);
    animator->CrossFade("walk", 0.2f);
    // The new clip is current at once, not after the 0.2 of the fade.
    EXPECT_EQ(animator->currentClip(), "walk");
    EXPECT_TRUE(animator->IsPlaying("walk"));
}

TEST_F(AnimatorTest, LoopingClipsFireTheirEventsEveryLoop) {
    animator->Play("walk");
    // An event at 0.0 fires in the first frame after Play and again whenever the loop starts over.
    Frames(6, 0.25);  // 1.5 s of a 0.5 s loop: events at 0, 0.5, 1.0, 1.5
    EXPECT_EQ(journal, (Journal{"StepEvent 2", "StepEvent 3", "StepEvent 5", "StepEvent 7"}));
}

TEST_F(AnimatorTest, PlayingAnotherClipFromAnEventStopsTheOldClipsEvents) {
    receiver->idleOnAttackEnd = true;
    runtime.clipTimings().Parse("default|attack2|0.5|0|AttackEndEvent@0.1,AttackEvent@0.2\n");
    animator->Play("attack2");
    // One step passes both events, at 0.1 and 0.2. The first one's handler starts "idle", so the
    // second must be dropped although its time has passed.
    Frame(0.3);
    EXPECT_EQ(journal, (Journal{"AttackEndEvent 2"}));
    EXPECT_EQ(animator->currentClip(), "idle");
}

TEST_F(AnimatorTest, ModelTimingsOverrideTheDefaultAndUnknownClipsLastOneSecond) {
    animator->SetModel("hero");
    animator->Play("attack1");
    EXPECT_FLOAT_EQ(animator->currentClipLength(), 2.0f);
    animator->Play("walk");  // no hero entry: the default model's
    EXPECT_FLOAT_EQ(animator->currentClipLength(), 0.5f);
    animator->Play("somersault");
    EXPECT_FLOAT_EQ(animator->currentClipLength(), 1.0f);
    // Two seconds of a clip without timings pass in silence: it has a length but no events.
    Frames(20, 0.1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(AnimatorTest, InactiveAnimatorDoesNotAdvance) {
    animator->Play("attack1");
    animator->gameObject().SetActive(false);
    Frames(20, 0.1);
    animator->gameObject().SetActive(true);
    // The 2 seconds spent inactive are not made up for after the object is active again.
    EXPECT_EQ(animator->time(), 0.0f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(AnimatorTest, ParametersByName) {
    animator->SetInteger("Idle", 2);
    animator->SetFloat("Speed", 1.5f);
    animator->SetBool("Dead", true);
    EXPECT_EQ(animator->GetInteger("Idle"), 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_TRUE(animator->GetBool("Dead"));
    // A name that was not set reads as 0.
    EXPECT_EQ(animator->GetInteger("Missing"), 0);
}

TEST_F(AnimatorTest, ShippedTimingsCarryTheAttackCycle) {
    ManualClock c;
    // A runtime of its own, without the fixture's test timings.
    Runtime fresh(c);
    const ClipTiming* attack = fresh.clipTimings().Find("Ch10_Gray", "attack1");
    ASSERT_NE(attack, nullptr);
    ASSERT_EQ(attack->events.size(), 2u);
    EXPECT_EQ(attack->events[0].name, "AttackEvent");
    EXPECT_EQ(attack->events[1].name, "AttackEndEvent");
    // The end event sits exactly at the clip's length, so the attack is reported over when the
    // clip ends.
    EXPECT_FLOAT_EQ(attack->events[1].time, attack->length);
    for (const char* clip : {"idle", "run", "attack1", "attack2", "attack3", "skill", "die"})
        EXPECT_NE(fresh.clipTimings().Find("any", clip), nullptr) << clip;
    EXPECT_FALSE(fresh.clipTimings().Find("any", "die")->loop);
}

struct TimingLineCase {
    const char* line;
    bool accepted;
};

class ClipTimingsTest : public ::testing::TestWithParam<TimingLineCase> {};

TEST_P(ClipTimingsTest, MalformedLinesAreSkipped) {
    ClipTimings timings;
    MemoryLogSink sink;
    Log log;
    log.AddSink(&sink);
    // Parse returns how many lines it took, here 1 or 0. A refused line must also leave a log
    // entry, an accepted one none.
    EXPECT_EQ(timings.Parse(GetParam().line, &log), GetParam().accepted ? 1 : 0);
    EXPECT_EQ(sink.lines.empty(), GetParam().accepted);
}

// The events may be empty or left out, and the loop flag may be 0, 1 or true. Refused are a length
// that is no number or not above 0, a flag of 2, an event lacking its name or time, missing or
// empty leading fields, and a sixth field.
INSTANTIATE_TEST_SUITE_P(Cases, ClipTimingsTest,
                         ::testing::Values(TimingLineCase{"m|c|1.0|1|", true}, TimingLineCase{"m|c|1.0|0", true},
                                           TimingLineCase{"m|c|1|true|A@0.5,B@1", true},
                                           TimingLineCase{"m|c|x|0|", false}, TimingLineCase{"m|c|-1|0|", false},
                                           TimingLineCase{"m|c|0|0|", false}, TimingLineCase{"m|c|1|2|", false},
                                           TimingLineCase{"m|c|1|0|A", false}, TimingLineCase{"m|c|1|0|A@", false},
                                           TimingLineCase{"m|c|1|0|@0.5", false}, TimingLineCase{"m|c", false},
                                           TimingLineCase{"||1|0|", false}, TimingLineCase{"m|c|1|0|A@1|x", false}));

}  // namespace
