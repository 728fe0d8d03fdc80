#pragma once
// The engine runtime: owns the scene, the time, the services and the scheduler,
// and steps frames.  There is no global engine state: components reach the
// runtime through their object.
//
// One frame (Step), in this fixed order:
//   1. time: read the clock, derive delta (capped by maximumDeltaTime), scaled delta, frame count
//   2. Awake/OnEnable already ran when objects were made; Start for components not yet started
//   3. fixed steps (0.02 s of scaled time each, zero or more) -> FixedUpdate
//   4. Update
//   5. tasks whose wait is over (Wait, WaitRealtime, NextFrame, WaitUntil), delayed calls
//   6. tweens and other registered animation systems (animators with their events)
//   7. LateUpdate
//   8. end-of-frame tasks
//   9. network pollers (completed requests are delivered here)
//  10. objects destroyed during the frame are removed

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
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

    bool inFrame() const { return m_inFrame; }

private:
    friend class SceneObject;
    friend class Component;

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
    std::vector<std::pair<int, std::function<void(float, float)>>> m_animationSystems;
    std::vector<std::pair<int, std::function<void()>>> m_networkPollers;
    int m_nextSystemId = 1;
    double m_fixedAccumulator = 0;
};

}  // namespace engine
