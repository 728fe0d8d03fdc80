#pragma once
// The engine runtime: owns the scene, the time, the services and the scheduler,
// and steps frames.  There is no global engine state: components reach the
// runtime through their object.
//
// One frame (Step), in this fixed order:
//   1. time: read the clock, derive delta (capped by maximumDeltaTime), scaled delta, frame count;
//      injected input takes effect
//   2. Awake/OnEnable already ran when objects were made; Start for components not yet started
//   3. fixed steps (0.02 s of scaled time each, zero or more) -> FixedUpdate
//      (deltaTime reads fixedDeltaTime meanwhile)
//   4. Update
//   5. tasks whose wait is over (Wait, WaitRealtime, NextFrame, WaitUntil), delayed calls
//      (see Scheduler.h for the order within the phase)
//   6. registered animation systems (tweens) in the order they were added, then the
//      animators with their events
//   7. LateUpdate
//   8. end-of-frame tasks
//   9. network pollers (completed requests are delivered here)
//  10. objects destroyed during the frame are removed (OnDisable, OnDestroy), then a
//      scene load asked for during the frame runs
// Components are called in scene order (depth first, parents before children, an
// object's components in the order they were added).  A component added during a
// frame gets its Start in the next frame, before its first Update.  An exception
// thrown by a callback is logged as an error and the frame goes on.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/RuntimeEntryList.h"
#include "engine/SceneObject.h"

namespace engine {

class Scheduler;
class Scenes;
class Resources;
class Input;
class Screen;
class Application;
class Random;
class Audio;
class Physics;
class ClipTimings;
class Camera;
class Animator;

struct FrameTime {
    double time = 0;             // scaled seconds since start
    double unscaledTime = 0;     // unscaled seconds since start
    float deltaTime = 0;         // scaled delta of this frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.3333333f;
    long frameCount = 0;
    double realtimeSinceStartup = 0;
};

struct RuntimeConfig {
    std::string assetDir;        // folder of text assets; empty: the built-in asset folder
    unsigned gameSeed = 1;       // seeds the game-logic random stream
    unsigned presentationSeed = 2;
};

class Runtime {
public:
    Runtime(Clock& clock, RuntimeConfig config = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    // Runs one frame (see the order above).
    void Step();

    Clock& clock() const { return *m_clock; }
    FrameTime& time() { return m_time; }
    const FrameTime& time() const { return m_time; }
    void SetTimeScale(float scale) { m_time.timeScale = scale; }

    // The scene's top-level objects live under an invisible root.
    SceneObject& sceneRoot() { return *m_sceneRoot; }
    SceneObject* CreateObject(std::string name) { return m_sceneRoot->CreateChild(std::move(name)); }
    // The first active object of that name anywhere in the scene, or null.
    SceneObject* FindActive(std::string_view name);

    // Registers a system stepped in phase 6 (tweens, animators); the returned id removes it.
    int AddAnimationSystem(std::function<void(float scaledDelta, float unscaledDelta)> step);
    void RemoveAnimationSystem(int id);
    // Registers a poller run in phase 9 (the HTTP client).
    int AddNetworkPoller(std::function<void()> poll);
    void RemoveNetworkPoller(int id);

    // Delivers OnApplicationPause to every component.
    void SetApplicationPaused(bool paused);

    Scheduler& scheduler() { return *m_scheduler; }
    Scenes& scenes() { return *m_scenes; }
    Resources& resources() { return *m_resources; }
    Input& input() { return *m_input; }
    Screen& screen() { return *m_screen; }
    Application& application() { return *m_application; }
    Random& gameRandom() { return *m_gameRandom; }
    Random& presentationRandom() { return *m_presentationRandom; }
    Log& log() { return m_log; }
    Audio& audio() { return *m_audio; }

    Physics& physics() { return *m_physics; }
    // The clip timings of the animators, read from the text asset "ClipTimings" on first use.
    ClipTimings& clipTimings();
    // Every camera of the scene, active or not, in the order they were made.
    const std::vector<Camera*>& cameras() const { return m_cameras; }

    bool inFrame() const { return m_inFrame; }
    // Whether a Destroy now waits for the end of the frame (inside a frame, or inside
    // a callback the engine is delivering); otherwise it happens at once.
    bool destructionDeferred() const { return m_inFrame || m_deferDepth > 0; }

    // Used by Camera and Animator to register themselves.
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    void AddAnimator(Animator* animator);
    void RemoveAnimator(Animator* animator);

private:
    friend class SceneObject;
    friend class Component;
    friend class Scenes;
    friend class Scheduler;

    // While one lives, destruction is deferred; the outermost one, between frames,
    // carries out what was deferred.
    class CallbackScope {
    public:
        explicit CallbackScope(Runtime& runtime) : m_runtime(runtime) { ++m_runtime.m_deferDepth; }
        ~CallbackScope();
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;

    private:
        Runtime& m_runtime;
    };

    template <class F>
    void Guarded(const char* what, const Component* component, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ReportException(what, component, e.what());
        } catch (...) {
            ReportException(what, component, "unknown exception");
        }
    }
    void ReportException(const char* what, const Component* component, const char* message);

    enum class Phase { FixedUpdate, Update, LateUpdate };
    void RunStarts();
    template <Phase phase>
    void RunPhase();
    void RunAnimationPhase(float scaledDelta, float unscaledDelta);
    void RunNetworkPhase();
    // The pass lists follow the scene: a change is noted at the object whose
    // subtree it touches and carried into the lists before the next pass runs
    // (RefreshPassLists); a destruction leaves them at once (ForgetPass...).
    void RebuildUpdateList();
    void RefreshPassLists();
    void MarkTreeChanged(SceneObject& root);
    void ForgetPassComponent(const Component& component);
    void ForgetPassSubtree(const SceneObject& root);
    // Appends the active pass components of the subtree, in scene order, to the three lists.
    void CollectPassComponents(SceneObject& top, std::vector<Component*>& fixedUpdate, std::vector<Component*>& update,
                               std::vector<Component*>& lateUpdate);
    // Puts the active pass components of the subtree into the lists, each block
    // before the first entry that comes after the subtree in scene order.
    void InsertPassSubtree(SceneObject& root);
    // Whether object a comes before the root of the subtree being inserted in
    // scene order (parents before children); the root's path is in m_rootPath.
    bool PrecedesInsertedRoot(const SceneObject& a);
    // A cleared list for a tree walk, reused from an earlier walk when one is
    // free (walks nest when callbacks change the tree), and its return.
    std::vector<SceneObject*>& LeaseWalkList();
    void ReturnWalkList() { --m_walkListsInUse; }

    // Delivers OnEnable or OnDisable when a component's active-and-enabled state changed.
    void SyncComponent(Component& component);
    void QueueStart(Component& component);
    // Marks a destruction request; carried out at once unless deferred.
    void RequestDestruction();
    // Carries out deferred destructions and scene loads.
    void ProcessPendingWork();
    void FlushDestroyed();
    void FinalizeComponent(Component& component);
    void DestroyObjectNow(SceneObject& object);
    void TearDownScene();

    std::vector<std::unique_ptr<std::vector<SceneObject*>>> m_walkLists;
    std::size_t m_walkListsInUse = 0;
    Clock* m_clock;
    RuntimeConfig m_config;
    FrameTime m_time;
    double m_lastClock = 0;
    bool m_firstFrame = true;
    bool m_inFrame = false;
    Log m_log;
    std::unique_ptr<SceneObject> m_sceneRoot;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<Scenes> m_scenes;
    std::unique_ptr<Resources> m_resources;
    std::unique_ptr<Input> m_input;
    std::unique_ptr<Screen> m_screen;
    std::unique_ptr<Application> m_application;
    std::unique_ptr<Random> m_gameRandom;
    std::unique_ptr<Random> m_presentationRandom;
    std::unique_ptr<Audio> m_audio;
    std::unique_ptr<Physics> m_physics;
    std::unique_ptr<ClipTimings> m_clipTimings;
    RuntimeEntryList<void(float, float)> m_animationSystems;
    RuntimeEntryList<void()> m_networkPollers;
    int m_nextSystemId = 1;
    double m_fixedAccumulator = 0;
    double m_startClock = 0;

    int m_deferDepth = 0;
    bool m_processingPending = false;
    bool m_destructionRequested = false;
    bool m_iteratingAnimators = false;
    bool m_animatorRemovedWhileIterating = false;  // a null left in m_animators to sweep

    // The active components of each pass, in scene order.
    std::vector<Component*> m_fixedUpdateList;
    std::vector<Component*> m_updateList;
    std::vector<Component*> m_lateUpdateList;
    std::vector<SceneObject*> m_walkStack;
    bool m_updateListDirty = true;  // rebuilt whole from the scene
    // The objects whose subtrees changed since the lists were brought up to
    // date; past kMaxChangedRoots the lists are rebuilt whole.
    std::vector<SceneObject*> m_changedRoots;
    static constexpr std::size_t kMaxChangedRoots = 16;
    std::vector<Component*> m_fixedScratch, m_updateScratch, m_lateScratch;
    std::vector<const SceneObject*> m_objectPath, m_rootPath;  // paths up to the scene root, for PrecedesInsertedRoot
    std::vector<Component*> m_startQueue, m_startScratch;
    std::vector<Camera*> m_cameras;
    std::vector<Animator*> m_animators;
};

}  // namespace engine
