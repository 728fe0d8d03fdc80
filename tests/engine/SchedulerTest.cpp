/*
 * Drives the scheduler frame by frame and checks when tasks and delayed calls run, and what ends
 * them. A Worker component supplies small coroutines that write to the journal at each step, and
 * the tests compare that journal with the expected order. Guards inside the coroutines count
 * destroyed frames, which shows that a stopped task is really freed and not just left suspended.
 * The frame numbers and times expected by the tests build on the one frame that the fixture's
 * constructor runs.
 */
#include "engine/Scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "EngineTestFixture.h"
#include "engine/SceneObject.h"

using namespace engine;
using enginetest::Journal;

namespace {

// Counts the destruction of a coroutine's locals.
struct FrameGuard {
    int* destroyed;
    explicit FrameGuard(int* counter) : destroyed(counter) {}
    // A copy would count the same local twice when both were destroyed.
    FrameGuard(const FrameGuard&) = delete;
    ~FrameGuard() { ++*destroyed; }
};

class Worker : public Component {
public:
    Journal* journal = nullptr;
    int guardsDestroyed = 0;
    // Stays negative until WaitOnce has resumed, which no real time or frame number would be.
    double resumedAt = -1;
    long resumedFrame = -1;

    void Note(const std::string& s) { journal->push_back(s); }

    Task WaitOnce(float seconds) {
        Note("before");
        co_await Wait(seconds);
        resumedAt = runtime().time().time;
        resumedFrame = runtime().time().frameCount;
        Note("after");
    }
    Task WaitRealtimeOnce(float seconds) {
        co_await WaitRealtime(seconds);
        Note("realtime done");
    }
    Task GuardedWait(float seconds) {
        // Being a local of the coroutine, the guard is destroyed either when the body ends or when
        // the suspended frame is destroyed, so the counter rises in both cases.
        FrameGuard guard(&guardsDestroyed);
        Note("guarded start");
        co_await Wait(seconds);
        Note("guarded after");
    }
    Task Child(int frames) {
        FrameGuard guard(&guardsDestroyed);
        Note("child start");
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        Note("child end");
    }
    Task Parent(int childFrames) {
        FrameGuard guard(&guardsDestroyed);
        Note("parent start");
        // The child has a guard on the same counter, so one parent with its child adds two.
        co_await Child(childFrames);
        Note("parent after child");
    }
    Task AwaitHandle(TaskHandle other) {
        co_await other;
        Note(other.status() == TaskStatus::Finished ? "other finished" : "other ended otherwise");
    }
    Task Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    Task StopsItself() {
        FrameGuard guard(&guardsDestroyed);
        co_await NextFrame();
        // Called from inside a running step, this cannot free the coroutine frame at once: the
        // next line still runs, and the frame goes at the following co_await.
        StopAllTasks();
        Note("still running until the next wait");
        co_await NextFrame();
        Note("never");
    }
    Task ByName(std::string text) {
        Note("by name " + text);
        co_await Wait(10);
        Note("by name done");
    }
    Task DestroysItsOwnObject() {
        gameObject().Destroy();
        // The object already counts as destroyed here, yet it must still be usable, since this
        // coroutine is running on one of its components.
        Note(gameObject().isDestroyed() ? "destroy waits" : "destroyed under me");
        co_await NextFrame();
        Note("never");
    }
    Task WaitsUntil(std::function<bool()> condition) {
        co_await WaitUntil(std::move(condition));
        Note("condition met in frame " + std::to_string(runtime().time().frameCount));
    }
    struct PendingRequest {
        bool done = false;
        bool IsDone() const { return done; }
    };
    // The coroutine keeps only the pointer, so the request must outlive the wait.
    Task AwaitsRequest(PendingRequest* request) {
        co_await *request;
        Note("request done in frame " + std::to_string(runtime().time().frameCount));
    }
    // std::to_string gives six decimals, so a time of 0.1 becomes "0.100000" and its first four
    // characters "0.10".
    void Ping() { Note("ping " + std::to_string(runtime().time().time).substr(0, 4)); }
    // A repeating call that ends itself the first time it runs.
    void PingOnce() {
        Note("once " + std::to_string(runtime().time().time).substr(0, 4));
        // Cancels the repeat from within its own call, when the scheduler may already have queued
        // the next run.
        CancelInvoke("PingOnce");
    }

    // These entries let the methods be reached by name through StartTask, SendMessage and Invoke.
    // A name passed as a string in the tests must be listed here to be found.
    GC_MESSAGES(Component, Method("ByName", &Worker::ByName), Method("Ping", &Worker::Ping),
                Method("PingOnce", &Worker::PingOnce))
};

class SchedulerTest : public enginetest::EngineTestFixture {
protected:
    // The frame run here means that a test's first own frame is frame 2, and that scaled time
    // still stands at 0 when the test begins.
    SchedulerTest() {
        object = runtime.CreateObject("worker");
        worker = object->AddComponent<Worker>();
        worker->journal = &journal;
        Frame();  // frame 1 at time 0
    }
    // Matches whole entries, not parts of them.
    bool Logged(const std::string& s) const { return std::find(journal.begin(), journal.end(), s) != journal.end(); }

    SceneObject* object = nullptr;
    Worker* worker = nullptr;
};

TEST_F(SchedulerTest, StartedTaskRunsAtOnceUpToItsFirstWait) {
    TaskHandle h = worker->StartTask(worker->WaitOnce(1));
    EXPECT_EQ(journal, Journal{"before"});
    EXPECT_TRUE(h.IsRunning());
    EXPECT_EQ(runtime.scheduler().runningTaskCount(), 1u);
}

// framesUntilResume counts frames from the start of the wait. With frames of 0.03 and a wait of
// 0.1, three frames reach only 0.09, so the task resumes in the fourth, at 0.12.
struct WaitCase {
    double frameDt;
    float wait;
    int framesUntilResume;
};

class SchedulerWaitTest : public SchedulerTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(SchedulerWaitTest, WaitResumesOnFirstFrameAtOrAfterDueScaledTime) {
    const WaitCase c = GetParam();
    const double startTime = runtime.time().time;
    worker->StartTask(worker->WaitOnce(c.wait));
    // Runs all but the last expected frame and requires that the task is still waiting after each;
    // the frame after the loop must then resume it.
    for (int i = 1; i < c.framesUntilResume; ++i) {
        Frame(c.frameDt);
        ASSERT_FALSE(Logged("after")) << "resumed early, in frame " << i << " at t=" << runtime.time().time;
    }
    Frame(c.frameDt);
    ASSERT_TRUE(Logged("after"));
    // The margin absorbs rounding: 0.1f is slightly more than 0.1 as a double, so three frames of
    // 1/30 can fall a hair short of the wait and still count as due.
    EXPECT_GE(worker->resumedAt - startTime + 1e-6, c.wait);
}

// The last two cases show that a zero or negative wait still takes one frame, and the 0.25 case
// that a long frame may overshoot the due time.
INSTANTIATE_TEST_SUITE_P(Cases, SchedulerWaitTest,
                         ::testing::Values(WaitCase{0.05, 0.1f, 2}, WaitCase{0.03, 0.1f, 4}, WaitCase{1.0 / 30, 0.1f, 3},
                                           WaitCase{0.1, 0.1f, 1}, WaitCase{0.25, 0.1f, 1}, WaitCase{0.02, 0.5f, 25},
                                           WaitCase{0.04, 0.0f, 1}, WaitCase{0.04, -1.0f, 1}));

TEST_F(SchedulerTest, WaitStartedDuringAFrameNeverResumesInThatFrame) {
    // Wait(0) from inside the frame (a task resumed in the task phase) waits for the next frame.
    struct ZeroWaiter : Component {
        Journal* j;
        Task Loop() {
            // Brings the loop into the task phase, so that the Wait(0) below is started from
            // within a frame rather than from StartTask.
            co_await NextFrame();
            j->push_back("first " + std::to_string(runtime().time().frameCount));
            co_await Wait(0);
            j->push_back("second " + std::to_string(runtime().time().frameCount));
        }
    };
    auto* z = object->AddComponent<ZeroWaiter>();
    z->j = &journal;
    z->StartTask(z->Loop());
    Frames(2);
    EXPECT_EQ(journal, (Journal{"first 2", "second 3"}));
}

TEST_F(SchedulerTest, TimeScaleZeroHoldsWaitButNotWaitRealtime) {
    runtime.SetTimeScale(0);
    worker->StartTask(worker->WaitOnce(0.1f));
    worker->StartTask(worker->WaitRealtimeOnce(0.1f));
    // 0.25 seconds of real time pass here, enough for the realtime wait, while scaled time stays
    // at 0.
    Frames(5, 0.05);
    EXPECT_TRUE(Logged("realtime done"));
    EXPECT_FALSE(Logged("after"));
    EXPECT_DOUBLE_EQ(runtime.time().time, 0.0);
    // The scaled wait still has its full 0.1 to go, so it takes two more frames of 0.05.
    runtime.SetTimeScale(1);
    Frame(0.05);
    EXPECT_FALSE(Logged("after"));
    Frame(0.05);
    EXPECT_TRUE(Logged("after"));
}

// The child waits for two frames. The first adds nothing to the journal; in the second the child
// ends and the parent goes on without losing a further frame.
TEST_F(SchedulerTest, ParentResumesInTheFrameItsChildEnds) {
    worker->StartTask(worker->Parent(2));
    EXPECT_EQ(journal, (Journal{"parent start", "child start"}));
    Frame();
    EXPECT_EQ(journal.size(), 2u);
    Frame();
    EXPECT_EQ(journal, (Journal{"parent start", "child start", "child end", "parent after child"}));
    EXPECT_EQ(runtime.scheduler().runningTaskCount(), 0u);
    EXPECT_EQ(worker->guardsDestroyed, 2);
}

TEST_F(SchedulerTest, ChildThatNeverWaitsLetsTheParentGoOnAtOnce) {
    // With zero frames the child's loop never reaches a co_await, so child and parent both run to
    // their ends inside StartTask.
    worker->StartTask(worker->Parent(0));
    EXPECT_EQ(journal, (Journal{"parent start", "child start", "child end", "parent after child"}));
    EXPECT_EQ(runtime.scheduler().runningTaskCount(), 0u);
}

TEST_F(SchedulerTest, TaskAwaitingAHandleResumesWhenThatTaskEnds) {
    auto* other = runtime.CreateObject("other")->AddComponent<Worker>();
    other->journal = &journal;
    TaskHandle target = other->StartTask(other->WaitOnce(0.1f));
    worker->StartTask(worker->AwaitHandle(target));
    Frame(0.05);
    EXPECT_FALSE(Logged("other finished"));
    Frame(0.05);
    // Both tasks end in the frame at 0.10: the awaited one must finish first, and the waiting one
    // then sees its status as Finished.
    EXPECT_EQ(journal, (Journal{"before", "after", "other finished"}));
}

TEST_F(SchedulerTest, TaskAwaitingAStoppedTaskResumesInTheNextTaskPhase) {
    auto* otherObject = runtime.CreateObject("other");
    auto* other = otherObject->AddComponent<Worker>();
    other->journal = &journal;
    // The wait of 5 seconds is far from due, so only the destruction below can end this task.
    TaskHandle target = other->StartTask(other->WaitOnce(5));
    worker->StartTask(worker->AwaitHandle(target));
    otherObject->Destroy();  // between frames: at once
    EXPECT_EQ(target.status(), TaskStatus::Stopped);
    EXPECT_FALSE(Logged("other ended otherwise"));  // never from inside the code that stopped it
    Frame();
    EXPECT_TRUE(Logged("other ended otherwise"));
    EXPECT_EQ(runtime.scheduler().runningTaskCount(), 0u);
}

// The function gets the child object and the Worker on it, not the fixture's own pair, so a case
// can also act on the parent.
struct EndCase {
    const char* name;
    std::function<void(SceneObject& object, Worker& worker)> end;
};

class SchedulerEndTest : public SchedulerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SchedulerEndTest, OwnerLeavingEndsItsTasksMidWaitWithTheirChildren) {
    auto* child = object->CreateChild("child");
    auto* inner = child->AddComponent<Worker>();
    inner->journal = &journal;
    TaskHandle a = inner->StartTask(inner->GuardedWait(1));
    TaskHandle b = inner->StartTask(inner->Parent(100));  // parent with a waiting child
    // A child being awaited counts as a task of its own: the guarded wait, the parent and its
    // child make three.
    ASSERT_EQ(runtime.scheduler().runningTaskCount(), 3u);
    Frame(0.1);
    GetParam().end(*child, *inner);
    Frame(0.1);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_EQ(runtime.scheduler().runningTaskCount(), 0u);
    // Two more seconds go past the guarded task's wait of one second, so a task that had survived
    // would have logged by now.
    Frames(20, 0.1);
    EXPECT_FALSE(Logged("guarded after"));
    EXPECT_FALSE(Logged("child end"));
    EXPECT_FALSE(Logged("parent after child"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SchedulerEndTest,
    ::testing::Values(EndCase{"Deactivate", [](SceneObject& o, Worker&) { o.SetActive(false); }},
                      EndCase{"DeactivateParent", [](SceneObject& o, Worker&) { o.parent()->SetActive(false); }},
                      EndCase{"Disable", [](SceneObject&, Worker& w) { w.SetEnabled(false); }},
                      EndCase{"Destroy", [](SceneObject& o, Worker&) { o.Destroy(); }},
                      EndCase{"DestroyParent", [](SceneObject& o, Worker&) { o.parent()->Destroy(); }},
                      EndCase{"RemoveComponent", [](SceneObject& o, Worker& w) { o.RemoveComponent(&w); }},
                      EndCase{"StopAllTasks", [](SceneObject&, Worker& w) { w.StopAllTasks(); }}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, DeactivationDestroysTheSuspendedFramesAndReactivationDoesNotResumeThem) {
    worker->StartTask(worker->GuardedWait(0.5f));
    worker->StartTask(worker->Parent(50));
    object->SetActive(false);
    EXPECT_EQ(worker->guardsDestroyed, 3);  // the waiting task, the parent and its child
    object->SetActive(true);
    // Three seconds pass, well beyond the wait of 0.5, to show that making the object active again
    // does not revive the task.
    Frames(30, 0.1);
    EXPECT_FALSE(Logged("guarded after"));
    EXPECT_FALSE(Logged("parent after child"));
}

TEST_F(SchedulerTest, StoppingAParentStopsItsChild) {
    TaskHandle parent = worker->StartTask(worker->Parent(50));
    worker->StopTask(parent);
    EXPECT_EQ(runtime.scheduler().runningTaskCount(), 0u);
    // No frame has run since the stop: from outside a task, both coroutine frames are destroyed at
    // once.
    EXPECT_EQ(worker->guardsDestroyed, 2);
}

TEST_F(SchedulerTest, ExceptionInATaskIsLoggedAndEndsOnlyThatTask) {
    TaskHandle bad = worker->StartTask(worker->Throws());
    TaskHandle good = worker->StartTask(worker->WaitOnce(0.1f));
    // Both tasks are due in this one frame, so the throw happens in the same task phase in which
    // the other task must still finish.
    Frame(0.1);
    EXPECT_EQ(bad.status(), TaskStatus::Failed);
    EXPECT_TRUE(logSink.Contains("boom"));
    EXPECT_TRUE(LoggedError());
    EXPECT_TRUE(Logged("after"));
    EXPECT_EQ(good.status(), TaskStatus::Finished);
}

TEST_F(SchedulerTest, TaskThatStopsItselfRunsToItsNextWaitAndIsThenDestroyed) {
    TaskHandle h = worker->StartTask(worker->StopsItself());
    Frame();
    EXPECT_TRUE(Logged("still running until the next wait"));
    // The status is Stopped and not Finished, because the body never reached its end.
    EXPECT_EQ(h.status(), TaskStatus::Stopped);
    EXPECT_EQ(worker->guardsDestroyed, 1);
    Frames(3);
    EXPECT_FALSE(Logged("never"));
}

TEST_F(SchedulerTest, TasksByNameStartWithTheirArgumentAndStopByName) {
    TaskHandle h = worker->StartTask("ByName", std::string("x"));
    EXPECT_TRUE(h.IsRunning());
    // A message to a method that returns a Task starts that task as well, which is why two are
    // running below.
    EXPECT_TRUE(object->SendMessage("ByName", std::string("y")));
    EXPECT_EQ(journal, (Journal{"by name x", "by name y"}));
    EXPECT_EQ(runtime.scheduler().runningTaskCount(), 2u);
    // Stopping by name ends each running task of that name, including the one started through
    // SendMessage.
    worker->StopTask("ByName");
    EXPECT_EQ(runtime.scheduler().runningTaskCount(), 0u);
    EXPECT_FALSE(worker->StartTask("NoSuchTask").IsRunning());
    EXPECT_FALSE(worker->StartTask("Ping").IsRunning());  // not a task method
}

TEST_F(SchedulerTest, TaskDestroyingItsOwnObjectFinishesItsStepSafely) {
    TaskHandle h = worker->StartTask(worker->DestroysItsOwnObject());  // between frames
    EXPECT_EQ(journal, Journal{"destroy waits"});
    // The destruction asked for inside the task's first step is complete once StartTask returns.
    // The test does not touch worker or object from here on, only the handle and the journal.
    EXPECT_EQ(h.status(), TaskStatus::Stopped);
    EXPECT_TRUE(runtime.sceneRoot().children().empty());
    Frames(2);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(SchedulerTest, WaitUntilIsCheckedOnceAFrameAndHoldsNotWhenAlreadyTrue) {
    int checks = 0;
    bool open = false;
    worker->StartTask(worker->WaitsUntil([&] {
        ++checks;
        return open;
    }));
    EXPECT_EQ(checks, 1);  // looked at once when awaited
    Frames(3);
    // One check when awaited plus one in each of three frames.
    EXPECT_EQ(checks, 4);
    open = true;
    Frame();
    // The fixture's frame, the three closed ones and this one make five.
    EXPECT_EQ(journal, Journal{"condition met in frame 5"});
    worker->StartTask(worker->WaitsUntil([] { return true; }));
    EXPECT_EQ(journal.back(), "condition met in frame 5");  // went on at once
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(SchedulerTest, PendingObjectWithIsDoneIsAwaitedByPolling) {
    Worker::PendingRequest request;
    worker->StartTask(worker->AwaitsRequest(&request));
    Frames(2);
    EXPECT_TRUE(journal.empty());
    request.done = true;
    Frame();
    // Frame 1 belongs to the fixture, frames 2 and 3 find the request pending, and frame 4 is the
    // first to see it done.
    EXPECT_EQ(journal, Journal{"request done in frame 4"});
}

TEST_F(SchedulerTest, ExceptionInAWaitConditionEndsTheTask) {
    TaskHandle h = worker->StartTask(worker->WaitsUntil([&]() -> bool {
        // The first check, made when the task awaits, happens in frame 1 and returns false. The
        // throw therefore comes from the check in frame 2, while the task is suspended.
        if (runtime.time().frameCount > 1) throw std::runtime_error("bad condition");
        return false;
    }));
    Frame();
    // Stopped and not Failed: the exception came from the condition, not from the coroutine's own
    // body.
    EXPECT_EQ(h.status(), TaskStatus::Stopped);
    EXPECT_TRUE(logSink.Contains("bad condition"));
}

TEST_F(SchedulerTest, EndOfFrameResumesInTheSameFrameAndThenEveryFrame) {
    struct Looper : Component {
        Journal* j = nullptr;
        Task Loop() {
            for (int i = 0; i < 3; ++i) {
                co_await EndOfFrame();
                j->push_back("end of frame " + std::to_string(runtime().time().frameCount));
            }
        }
        void Update() override {
            // Without the flag, each Update would start another loop and the journal would hold
            // extra entries.
            if (!started) StartTask(Loop());
            started = true;
        }
        bool started = false;
    };
    object->AddComponent<Looper>()->j = &journal;
    Frames(4);
    // The loop starts in the Update of frame 2 and its first wait ends in that same frame. Its
    // three passes are used up by frame 4, so the fourth frame run here adds nothing.
    EXPECT_EQ(journal, (Journal{"end of frame 2", "end of frame 3", "end of frame 4"}));
}

TEST_F(SchedulerTest, InactiveComponentStartsNoTask) {
    object->SetActive(false);
    TaskHandle h = worker->StartTask(worker->WaitOnce(1));
    EXPECT_FALSE(h.IsRunning());
    // Not even "before" is logged: the body does not start when the component is inactive.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(runtime.scheduler().runningTaskCount(), 0u);
}

TEST_F(SchedulerTest, InvokeCallsOnceAtTheDueTime) {
    worker->Invoke("Ping", 0.1f);
    EXPECT_TRUE(worker->IsInvoking("Ping"));
    Frame(0.05);
    EXPECT_TRUE(journal.empty());
    Frame(0.05);
    EXPECT_EQ(journal, Journal{"ping 0.10"});
    // Further frames show that a call without a repeat interval does not come back.
    Frames(5, 0.05);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_FALSE(worker->IsInvoking("Ping"));
}

TEST_F(SchedulerTest, ADelayedCallCarriesItsArgumentAndAZeroDelayWaitsForTheNextFrame) {
    worker->InvokeWith("ByName", 0, std::string("slot 1"));
    EXPECT_TRUE(journal.empty());
    Frame(0.05);
    EXPECT_EQ(journal, Journal{"by name slot 1"});
    Frames(3, 0.05);
    // ByName goes on to wait for 10 seconds, so its second entry cannot appear within these
    // frames.
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(SchedulerTest, RepeatingInvokeKeepsItsRhythmUntilCancelled) {
    // The first delay is 0.1 and the interval 0.2, so the calls fall due at 0.10, 0.30 and 0.50;
    // the first 0.40 seconds hold two of them.
    worker->Invoke("Ping", 0.1f, 0.2f);
    Frames(8, 0.05);  // t = 0.05 .. 0.40
    EXPECT_EQ(journal, (Journal{"ping 0.10", "ping 0.30"}));
    worker->CancelInvoke("Ping");
    // Runs on to 0.80, past the times at which cancelled repeats would have come.
    Frames(8, 0.05);
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(runtime.scheduler().pendingInvokeCount(), 0u);
}

TEST_F(SchedulerTest, CancelInvokeWithoutNameCancelsAllAndDeactivationCancelsToo) {
    worker->Invoke("Ping", 0.1f);
    worker->Invoke("Ping", 0.2f);
    worker->CancelInvoke();
    EXPECT_FALSE(worker->IsInvoking("Ping"));
    // A new call is needed because the line above has removed both earlier ones; this one is ended
    // by the deactivation and must not return on reactivation.
    worker->Invoke("Ping", 0.1f);
    object->SetActive(false);
    object->SetActive(true);
    Frames(5, 0.05);
    EXPECT_TRUE(journal.empty());
}

// Spent delayed calls are reused; one still named by a queue entry (a
// repeating call that ended itself) must not be, or that entry would run the
// new call before its time.
TEST_F(SchedulerTest, ReusedDelayedCallsRunOnceEachAtTheirOwnTime) {
    worker->Invoke("Ping", 0.05f);
    worker->Invoke("PingOnce", 0.05f, 0.1f);
    Frame(0.05);  // t = 0.05: both run; the repeat's next entry stays queued for 0.15
    worker->Invoke("Ping", 0.2f);
    // Due at 0.15, the same time as the entry left by the cancelled repeat, while the Ping above
    // is due at 0.25. If that Ping had taken over the record the old entry names, it would run at
    // 0.15 too.
    worker->InvokeWith("ByName", 0.1f, std::string("named"));
    Frames(6, 0.05);  // t = 0.35
    EXPECT_EQ(journal, (Journal{"ping 0.05", "once 0.05", "by name named", "ping 0.25"}));
    EXPECT_EQ(runtime.scheduler().pendingInvokeCount(), 0u);
}

// The waits are due far in the future, so their entries would stay queued for long if only the
// passing of time removed them. Each stopped task must free its frame and leave the running count.
TEST_F(SchedulerTest, ManyFarWaitsAndStoppedTasksLeaveNothingBehind) {
    for (int i = 0; i < 300; ++i) worker->StartTask(worker->GuardedWait(1000));
    EXPECT_EQ(runtime.scheduler().runningTaskCount(), 300u);
    worker->StopAllTasks();
    Frame();
    EXPECT_EQ(worker->guardsDestroyed, 300);
    EXPECT_EQ(runtime.scheduler().runningTaskCount(), 0u);
}

}  // namespace
