/*
 * Runs a Runtime frame by frame against small components that write down each callback, and checks
 * what ran, in which order and how often. The components share the fixture's journal through a raw
 * pointer. A test builds a scene, clears the journal to drop the lines of the setup, runs a frame
 * and compares the whole list, so a missing, extra or swapped call fails alike. Other tests read
 * counters, the runtime's clock values or the log instead. An opening frame without an argument is
 * often run first, to get Start and the zero delta out of the way.
 */
#include "engine/Runtime.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Scheduler.h"

using namespace engine;
using enginetest::Journal;

namespace {

// Its two endless tasks show where in a frame waiting tasks are resumed, next to the lines of the
// ordinary callbacks. Since OnDestroy still writes, the journal must outlive the component.
class PhaseRecorder : public Component {
public:
    explicit PhaseRecorder(Journal* j) : journal(j) {}
    Journal* journal;
    bool destroyInUpdate = false;
    // Set by a test between frames and used up by the next Update.
    SceneObject* victim = nullptr;

    void Awake() override { journal->push_back("Awake"); }
    void OnEnable() override { journal->push_back("OnEnable"); }
    void Start() override {
        journal->push_back("Start");
        StartTask(Ticks());
        StartTask(EndOfFrames());
    }
    void FixedUpdate() override { journal->push_back("FixedUpdate"); }
    void Update() override {
        journal->push_back("Update");
        // Asking the victim about itself after Destroy works because a destruction during a frame
        // is put off to its end. The pointer is cleared so that no later Update touches an object
        // that is gone by then.
        if (victim) {
            victim->Destroy();
            journal->push_back(victim->isDestroyed() ? "destroy pending" : "destroyed at once");
            victim = nullptr;
        }
    }
    void LateUpdate() override { journal->push_back("LateUpdate"); }
    void OnDisable() override { journal->push_back("OnDisable"); }
    void OnDestroy() override { journal->push_back("OnDestroy"); }
    void OnApplicationPause(bool paused) override { journal->push_back(paused ? "paused" : "resumed"); }

    Task Ticks() {
        // The task never returns by itself; it ends with its component or runtime. The wait comes
        // before the line is written, so starting the task leaves nothing in the journal.
        while (true) {
            co_await NextFrame();
            journal->push_back("task");
        }
    }
    Task EndOfFrames() {
        while (true) {
            co_await EndOfFrame();
            journal->push_back("end of frame");
        }
    }
};

// Takes part in none of the update passes, so besides being destroyed it serves as the component
// that must not get its object into a pass list.
class Victim : public Component {
public:
    explicit Victim(Journal* j) : journal(j) {}
    Journal* journal;
    void OnDisable() override { journal->push_back("victim OnDisable"); }
    void OnDestroy() override { journal->push_back("victim OnDestroy"); }
};

class RuntimeTest : public enginetest::EngineTestFixture {
protected:
};

// Components that each take part in some of the frame's passes only.
class UpdateOnly : public Component {
public:
    UpdateOnly(Journal* j, std::string n) : journal(j), name(std::move(n)) {}
    // The name in front tells apart several components of one class in a shared journal, which is
    // what makes their order visible.
    void Update() override { journal->push_back(name + " Update"); }
    Journal* journal;
    std::string name;
};
// Inherits its Update, adds its LateUpdate.
class UpdateAndLate : public UpdateOnly {
public:
    using UpdateOnly::UpdateOnly;
    // Update is not overridden again here, yet the class must still count as taking part in that
    // pass.
    void LateUpdate() override { journal->push_back(name + " LateUpdate"); }
};
class FixedOnly : public Component {
public:
    explicit FixedOnly(Journal* j) : journal(j) {}
    void FixedUpdate() override { journal->push_back("fixed FixedUpdate"); }
    Journal* journal;
};

TEST_F(RuntimeTest, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    auto* recorder = runtime.CreateObject("recorder")->AddComponent<PhaseRecorder>(&journal);
    // Created after the recorder, so nothing but the deferred destruction decides where its lines
    // appear.
    auto* victimObject = runtime.CreateObject("victim");
    victimObject->AddComponent<Victim>(&journal);
    runtime.AddAnimationSystem([this](float, float) { journal.push_back("animation"); });
    runtime.AddNetworkPoller([this] { journal.push_back("network"); });
    // Awake and OnEnable are delivered inside AddComponent, while Start waits for the first frame.
    // The Victim overrides neither, so it adds no line.
    EXPECT_EQ(journal, (Journal{"Awake", "OnEnable"}));

    Frame();  // first frame: delta 0, no fixed step; Start runs, the tasks wait for the next frame
    journal.clear();
    // Set only after the opening frame, so that the destruction falls into the frame that is
    // compared.
    recorder->victim = victimObject;
    // The fixed step is 0.02, so this delta gives exactly one FixedUpdate.
    Frame(0.02);
    // Start is absent because it already ran. The victim's two lines come last, after the network
    // pollers, although Destroy was called as early as Update.
    EXPECT_EQ(journal, (Journal{"FixedUpdate", "Update", "destroy pending", "task", "animation", "LateUpdate",
                                "end of frame", "network", "victim OnDisable", "victim OnDestroy"}));
    EXPECT_EQ(runtime.FindActive("victim"), nullptr);
}

TEST_F(RuntimeTest, EachPassReachesTheClassesThatTakePartInItInSceneOrder) {
    // The answer belongs to the class, so no instance is needed. Each pass is asked for
    // separately, since one class may be in one list and missing from another.
    EXPECT_TRUE(Component::PassesOf<UpdateAndLate>().update);  // inherited from its base
    EXPECT_FALSE(Component::PassesOf<UpdateOnly>().lateUpdate);
    EXPECT_FALSE(Component::PassesOf<Component>().fixedUpdate);
    SceneObject* first = runtime.CreateObject("first");
    first->AddComponent<UpdateOnly>(&journal, "a");
    first->AddComponent<FixedOnly>(&journal);
    // Scene order is depth first: the child comes before the next top object, which gives a, b, c
    // although c has a shallower place than b.
    first->CreateChild("child")->AddComponent<UpdateAndLate>(&journal, "b");
    runtime.CreateObject("second")->AddComponent<UpdateAndLate>(&journal, "c");
    Frame();
    journal.clear();
    // 0.05 holds two whole steps of 0.02 and leaves 0.01 over. Both steps run before the first
    // Update.
    Frame(0.05);
    EXPECT_EQ(journal, (Journal{"fixed FixedUpdate", "fixed FixedUpdate", "a Update", "b Update", "c Update",
                                "b LateUpdate", "c LateUpdate"}));
}

TEST_F(RuntimeTest, PassListsFollowActivationAndNewComponentsInSceneOrder) {
    SceneObject* first = runtime.CreateObject("first");
    first->AddComponent<UpdateOnly>(&journal, "a");
    SceneObject* plain = first->CreateChild("plain");  // its component takes no pass
    plain->AddComponent<Victim>(&journal);
    runtime.CreateObject("second")->AddComponent<UpdateOnly>(&journal, "c");
    Frame();
    // The child is switched off by its own flag before its parent, so switching the parent on
    // again below does not bring it back; it needs its own call.
    plain->SetActive(false);
    first->SetActive(false);
    journal.clear();
    // A delta of 0.01 is enough for the passes compared here, as no component in this scene takes
    // fixed steps.
    Frame(0.01);
    EXPECT_EQ(journal, (Journal{"c Update"}));

    first->SetActive(true);
    plain->SetActive(true);
    // A child made between frames and given a pass component afterwards runs in its scene place.
    first->CreateChild("late")->AddComponent<UpdateOnly>(&journal, "b");
    journal.clear();
    Frame(0.01);
    EXPECT_EQ(journal, (Journal{"a Update", "b Update", "c Update"}));

    // A plain object coming and going leaves the passes as they are.
    plain->SetActive(false);
    // Written as a pair, so the plain object ends in the state it had and the expected list can
    // stay the same.
    plain->SetActive(true);
    journal.clear();
    Frame(0.01);
    EXPECT_EQ(journal, (Journal{"a Update", "b Update", "c Update"}));
}

// The pass lists' walk leaves out the subtrees that hold no pass component; a
// subtree moved, a component removed or an object destroyed must never leave
// a branch looking empty while a pass component still lives in it.
TEST_F(RuntimeTest, PassListsFollowMovedSubtreesRemovedComponentsAndDestroyedObjects) {
    SceneObject* left = runtime.CreateObject("left");
    SceneObject* moving = left->CreateChild("moving");
    moving->CreateChild("deep")->AddComponent<UpdateOnly>(&journal, "m");
    SceneObject* right = runtime.CreateObject("right");  // nothing below it takes a pass yet
    right->CreateChild("plain")->AddComponent<Victim>(&journal);
    SceneObject* kept = runtime.CreateObject("kept");
    // Two components on one object: removing this one must leave the object in the list for the
    // other.
    auto* removed = kept->AddComponent<UpdateOnly>(&journal, "r");
    kept->AddComponent<UpdateOnly>(&journal, "k");
    SceneObject* doomed = kept->CreateChild("doomed");
    doomed->AddComponent<UpdateOnly>(&journal, "d");
    kept->CreateChild("after")->AddComponent<UpdateOnly>(&journal, "a");
    Frame();
    journal.clear();
    Frame(0.01);
    // The components of an object come before those of its children, in the order they were added:
    // r and k, then d and a below them.
    EXPECT_EQ(journal, (Journal{"m Update", "r Update", "k Update", "d Update", "a Update"}));

    // The new parent had no pass component below it until now, so its branch must start being
    // walked. The line of m stays first because right still comes before kept.
    moving->SetParent(right);
    kept->RemoveComponent(removed);
    // Between frames this takes effect at once, so d must be missing from the very next frame.
    doomed->Destroy();
    journal.clear();
    Frame(0.01);
    EXPECT_EQ(journal, (Journal{"m Update", "k Update", "a Update"}));

    // Back again, and the branch it leaves is walked no more: the moved one still updates.
    moving->SetParent(left);
    // Only the plain child is left below right and goes with it; the clear that follows drops the
    // lines its Victim writes.
    right->Destroy();
    journal.clear();
    Frame(0.01);
    EXPECT_EQ(journal, (Journal{"m Update", "k Update", "a Update"}));
}

// The pass lists are brought up to date at the subtrees that changed, not
// rebuilt: after any mix of new objects and components, activation, moves,
// removals and destruction, every pass reaches exactly the active components
// of a walk of the scene, in its order.
TEST_F(RuntimeTest, PassListsMatchAWalkOfTheSceneAfterRandomChanges) {
    // The fixed seed repeats the same changes on each run with the same standard library, so the
    // round named in a failure can be reached again.
    std::mt19937 random(20261229);
    // Gives 0 to count - 1, both included. The count must be at least 1, since 0 - 1 would wrap
    // round to the largest size_t.
    const auto pick = [&random](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
    int made = 0;
    // The running number makes each name unique, so two components that swapped places cannot pass
    // for each other.
    const auto addComponent = [&](SceneObject& o) { o.AddComponent<UpdateAndLate>(&journal, "c" + std::to_string(made++)); };
    for (int i = 0; i < 6; ++i) addComponent(*runtime.CreateObject("top"));
    Frame();
    std::vector<SceneObject*> objects;
    for (int round = 0; round < 400; ++round) {
        // One to four changes pile up before a frame, so the lists must cope with several changed
        // subtrees at once.
        const auto changes = 1 + pick(4);
        for (std::size_t change = 0; change < changes; ++change) {
            // Between frames a destruction happens at once: the objects are listed anew.
            objects.clear();
            runtime.sceneRoot().Walk([&objects](SceneObject& o) { objects.push_back(&o); });
            // Fewer than two entries means only the scene root is left. The list does not hold the
            // object made here, so the next line gives up this change and the following one lists
            // it.
            if (objects.size() < 2) addComponent(*runtime.CreateObject("top"));
            if (objects.size() < 2) continue;
            SceneObject* object = objects[1 + pick(objects.size() - 1)];  // never the scene root
            switch (pick(7)) {
                case 0: {
                    SceneObject* child = object->CreateChild("child");
                    // About half of the new children stay without a component, which leaves
                    // branches that hold nothing to update.
                    if (pick(2) == 0) addComponent(*child);
                    break;
                }
                case 1: addComponent(*object); break;
                // Turns the object's own flag, also below an inactive parent, where nothing
                // becomes active until the parent does.
                case 2: object->SetActive(!object->activeSelf()); break;
                case 3: {
                    // Index 0 is the scene root, so an object can also be moved back to the top;
                    // that move is spelled as a null parent.
                    SceneObject* target = objects[pick(objects.size())];
                    // A move into the object's own subtree would be refused with a logged error,
                    // and the test ends by requiring that none was logged.
                    if (target != object && !object->IsAncestorOf(*target))
                        object->SetParent(target == &runtime.sceneRoot() ? nullptr : target);
                    break;
                }
                case 4:
                    // One in seven times one in three is about one change in 21, so subtrees live
                    // long enough to be moved and switched.
                    if (pick(3) == 0) object->Destroy();
                    break;
                case 5:
                    if (auto* c = object->GetComponent<UpdateAndLate>()) object->RemoveComponent(c);
                    break;
                default:
                    if (auto* c = object->GetComponent<UpdateAndLate>()) c->SetEnabled(!c->enabled());
                    break;
            }
        }
        // The expected lines are worked out from the scene itself, without the pass lists. The
        // components change nothing while they update, so the walk made before the frame still
        // holds during it.
        Journal expected;
        std::vector<UpdateAndLate*> reached;
        runtime.sceneRoot().Walk(
            [&reached](SceneObject& o) {
                // The walk, told to leave out inactive objects, settles the object's side; the
                // component's own enabled flag has to be checked here.
                for (auto& c : o.components())
                    if (auto* named = dynamic_cast<UpdateAndLate*>(c.get()); named && named->enabled()) reached.push_back(named);
            },
            false);
        // Two separate loops, since the Update pass is finished for the whole scene before the
        // first LateUpdate.
        for (UpdateAndLate* c : reached) expected.push_back(c->name + " Update");
        for (UpdateAndLate* c : reached) expected.push_back(c->name + " LateUpdate");
        journal.clear();
        Frame();
        // Stops at the first round that differs, as later rounds build on the same scene and would
        // only repeat the failure.
        ASSERT_EQ(journal, expected) << "round " << round;
    }
    EXPECT_FALSE(LoggedError());
}

TEST_F(RuntimeTest, EveryComponentReachesTheRuntimeOfItsObject) {
    // A second runtime beside the fixture's shows that a component's runtime is not one global
    // object. The clock is declared first and so outlives the runtime built on it.
    ManualClock otherClock;
    Runtime other(otherClock);
    SceneObject* here = runtime.CreateObject("here")->CreateChild("child");
    SceneObject* there = other.CreateObject("there");
    // Added before and after the object moves: the runtime is the object's either way.
    Component* early = there->AddComponent<Component>();
    there->SetParent(other.CreateObject("new parent"));
    Component* late = there->AddComponent<Component>();
    EXPECT_EQ(&here->AddComponent<Component>()->runtime(), &runtime);
    EXPECT_EQ(&early->runtime(), &other);
    EXPECT_EQ(&late->runtime(), &other);
}

TEST_F(RuntimeTest, FirstFrameStartsBeforeUpdate) {
    runtime.CreateObject("recorder")->AddComponent<PhaseRecorder>(&journal);
    // Drops Awake and OnEnable, so that index 0 is the first thing the frame itself did.
    journal.clear();
    Frame();
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "Start");
    EXPECT_EQ(journal[1], "Update");
}

class Spawner : public Component {
public:
    Journal* journal = nullptr;
    bool spawned = false;
    void Update() override {
        if (spawned) return;
        // Set before the child is made, so later frames add no second recorder.
        spawned = true;
        // Awake and OnEnable run within this call, in the middle of the Update pass; Start is left
        // to the next frame.
        gameObject().CreateChild("late")->AddComponent<PhaseRecorder>(journal);
    }
};

TEST_F(RuntimeTest, ComponentAddedDuringAFrameStartsInTheNextFrameBeforeItsFirstUpdate) {
    // The pointer may be set after AddComponent because Spawner first uses it in Update.
    runtime.CreateObject("spawner")->AddComponent<Spawner>()->journal = &journal;
    Frame();
    EXPECT_EQ(journal, (Journal{"Awake", "OnEnable"}));  // no Update in the frame it was made
    journal.clear();
    Frame(0.01);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "Start");
    EXPECT_EQ(journal[1], "Update");
}

TEST_F(RuntimeTest, DestroyBetweenFramesHappensAtOnce) {
    auto* object = runtime.CreateObject("victim");
    object->AddComponent<Victim>(&journal);
    object->Destroy();
    EXPECT_EQ(journal, (Journal{"victim OnDisable", "victim OnDestroy"}));
    EXPECT_TRUE(runtime.sceneRoot().children().empty());
}

TEST_F(RuntimeTest, InactiveComponentGetsOnDestroyWithoutOnDisable) {
    auto* object = runtime.CreateObject("victim");
    object->AddComponent<Victim>(&journal);
    object->SetActive(false);
    // Switching off has already delivered OnDisable. With that line dropped, a second OnDisable
    // from Destroy would show.
    journal.clear();
    object->Destroy();
    EXPECT_EQ(journal, (Journal{"victim OnDestroy"}));
}

// One row: frames of frameDt seconds at a time scale, and the number of fixed steps expected over
// all of them together.
struct FixedCase {
    double frameDt;
    float timeScale;
    int frames;
    int expectedFixedSteps;
};

class RuntimeFixedStepTest : public RuntimeTest, public ::testing::WithParamInterface<FixedCase> {};

class FixedCounter : public Component {
public:
    int steps = 0;
    float deltaSeen = 0;
    void FixedUpdate() override {
        ++steps;
        // Read inside FixedUpdate, deltaTime is the length of the fixed step and not that of the
        // frame, whatever the frame's delta or the time scale.
        deltaSeen = runtime().time().deltaTime;
    }
};

TEST_P(RuntimeFixedStepTest, FixedStepsFollowScaledTime) {
    const FixedCase c = GetParam();
    auto* counter = runtime.CreateObject("fixed")->AddComponent<FixedCounter>();
    runtime.SetTimeScale(c.timeScale);
    // This frame has delta 0 and adds no step, so the count depends on the frames of the case
    // alone.
    Frame();
    Frames(c.frames, c.frameDt);
    EXPECT_EQ(counter->steps, c.expectedFixedSteps);
    // At time scale 0 no step runs and deltaSeen keeps its initial 0, so there is nothing to
    // compare.
    if (counter->steps > 0) {
        EXPECT_FLOAT_EQ(counter->deltaSeen, 0.02f);
    }
}

// The steps are frames * frameDt * timeScale / 0.02. Four frames of 0.05 make 0.2 and so 10 steps,
// which needs the 0.01 left over by one frame to be carried into the next; dropping it would give
// 8. Ten frames of 0.02 at scale 3 make 0.6 and so 30 steps.
INSTANTIATE_TEST_SUITE_P(Cases, RuntimeFixedStepTest,
                         ::testing::Values(FixedCase{0.02, 1, 10, 10}, FixedCase{0.05, 1, 4, 10}, FixedCase{0.01, 1, 10, 5},
                                           FixedCase{0.02, 0, 10, 0}, FixedCase{0.02, 3, 10, 30},
                                           FixedCase{0.02, 0.5f, 10, 5}));

TEST_F(RuntimeTest, TimeAdvancesScaledUnscaledAndCapped) {
    Frame();
    runtime.SetTimeScale(0.5f);
    // 0.1 at scale 0.5 gives a deltaTime of 0.05, while the unscaled delta stays 0.1.
    Frame(0.1);
    EXPECT_FLOAT_EQ(runtime.time().deltaTime, 0.05f);
    EXPECT_FLOAT_EQ(runtime.time().unscaledDeltaTime, 0.1f);
    Frame(5.0);  // a long stall is capped
    EXPECT_NEAR(runtime.time().unscaledDeltaTime, runtime.time().maximumDeltaTime, 1e-6);
    // The cap holds for the deltas only: real time counts the stall in full, 0.1 + 5.0. The scaled
    // time below takes the capped delta and then halves it.
    EXPECT_NEAR(runtime.time().realtimeSinceStartup, 5.1, 1e-9);
    EXPECT_EQ(runtime.time().frameCount, 3);
    EXPECT_NEAR(runtime.time().time, 0.05 + 0.5 * runtime.time().maximumDeltaTime, 1e-6);
}

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("update failed"); }
};
class Counter : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

TEST_F(RuntimeTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    // Created first, so its exception is thrown before the pass gets to the counter. It throws
    // again in the second frame, hence two log lines: failing does not switch a component off.
    runtime.CreateObject("a")->AddComponent<Thrower>();
    auto* counter = runtime.CreateObject("b")->AddComponent<Counter>();
    Frames(2);
    EXPECT_EQ(counter->updates, 2);
    EXPECT_EQ(logSink.Count("update failed"), 2u);
}

TEST_F(RuntimeTest, DisabledAndInactiveComponentsGetNoUpdate) {
    auto* object = runtime.CreateObject("a");
    auto* counter = object->AddComponent<Counter>();
    Frame();
    counter->SetEnabled(false);
    Frame();
    counter->SetEnabled(true);
    object->SetActive(false);
    Frame();
    object->SetActive(true);
    Frame();
    // Of the four frames only the first and the last find both the component enabled and its
    // object active.
    EXPECT_EQ(counter->updates, 2);
}

class StartSwitch : public Component {
public:
    bool disableInStart = false;
    int starts = 0;
    int updates = 0;
    void Start() override {
        ++starts;
        if (disableInStart) SetEnabled(false);
    }
    void Update() override { ++updates; }
};

// Each case runs three frames. Disabled before the first, the component starts in the second and
// gets 2 updates. Disabling itself in Start, it loses the Update of that same frame and also gets
// 2. Start runs once in each case, so enabling again does not repeat it.
TEST_F(RuntimeTest, UpdatesFollowEnablingAroundTheFirstStart) {
    struct Case {
        const char* name;
        bool disabledBeforeTheFirstFrame;
        bool disablesItselfInStart;
        int expectedUpdates;
    };
    for (const Case& c : {Case{"enabled throughout", false, false, 3}, Case{"enabled after a frame", true, false, 2},
                          Case{"disabled by its Start", false, true, 2}}) {
        SCOPED_TRACE(c.name);
        auto* component = runtime.CreateObject("switch")->AddComponent<StartSwitch>();
        component->disableInStart = c.disablesItselfInStart;
        if (c.disabledBeforeTheFirstFrame) component->SetEnabled(false);
        Frame();
        component->SetEnabled(true);
        Frames(2);
        EXPECT_EQ(component->starts, 1);
        EXPECT_EQ(component->updates, c.expectedUpdates);
    }
}

TEST_F(RuntimeTest, ApplicationPauseReachesEveryComponent) {
    runtime.CreateObject("a")->AddComponent<PhaseRecorder>(&journal);
    auto* hidden = runtime.CreateObject("b");
    // Inactive before the component is added, so the component is never enabled, and the pause
    // must reach it all the same.
    hidden->SetActive(false);
    hidden->AddComponent<PhaseRecorder>(&journal);
    journal.clear();
    runtime.SetApplicationPaused(true);
    EXPECT_EQ(journal, (Journal{"paused", "paused"}));
    EXPECT_TRUE(runtime.application().isPaused());
}

TEST_F(RuntimeTest, SystemsCanBeRemovedWhileTheyRun) {
    int calls = 0;
    int id = 0;
    // The id is captured by reference because it is not known until this call returns; it is set
    // by the time a frame runs the system.
    id = runtime.AddAnimationSystem([&](float, float) {
        ++calls;
        runtime.RemoveAnimationSystem(id);
    });
    Frames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(RuntimeTest, TearDownEndsTasksAndDeliversOnDestroy) {
    // Declared outside the block, as the recorder still writes to it while the runtime is being
    // torn down.
    Journal outside;
    {
        ManualClock localClock;
        Runtime local(localClock);
        local.CreateObject("a")->AddComponent<PhaseRecorder>(&outside);
        local.Step();
        // The two tasks begun in Start. Both are still waiting when the runtime goes, and neither
        // may write a line after OnDestroy.
        EXPECT_EQ(local.scheduler().runningTaskCount(), 2u);
    }
    ASSERT_GE(outside.size(), 2u);
    EXPECT_EQ(outside.back(), "OnDestroy");
}

}  // namespace
