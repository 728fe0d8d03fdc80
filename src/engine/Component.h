#pragma once
// Base of every manager, window, widget and unit.  Life cycle, in this order:
// Awake (when added), OnEnable (when it becomes active and enabled), Start (once,
// before its first Update), FixedUpdate/Update/LateUpdate every frame while active,
// OnDisable, OnDestroy.  OnApplicationPause is delivered to every component.
// A component owns the tasks it starts; they end when it is disabled, deactivated
// or destroyed.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Message.h"
#include "engine/Task.h"

namespace engine {

class SceneObject;
class Runtime;

// The per-frame passes a component class takes part in.  A class that keeps
// Component's empty FixedUpdate, Update or LateUpdate (itself and every base
// between) is left out of that pass, so a pass visits only the components
// that do something in it.
struct FramePasses {
    bool fixedUpdate = true;
    bool update = true;
    bool lateUpdate = true;

    bool any() const { return fixedUpdate || update || lateUpdate; }
};

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    SceneObject& gameObject() const { return *m_object; }
    // The runtime of its object (kept here so that the call needs no SceneObject).
    Runtime& runtime() const { return *m_runtime; }

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Life cycle; override what the class needs.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // The methods this class answers by name (see GC_MESSAGES).
    static const MessageTable& StaticMessages();
    virtual const MessageTable& Messages() const { return StaticMessages(); }

    // Runs the task at once up to its first wait; it then resumes from the frame.
    TaskHandle StartTask(Task task);
    // Starts the task method of that name from the message table; an unknown
    // name starts nothing and gives an empty handle.
    TaskHandle StartTask(std::string_view methodName, MessageArg arg = {});
    void StopTask(const TaskHandle& handle);
    // Stops every running task started by this method name.
    void StopTask(std::string_view methodName);
    void StopAllTasks();

    // Calls the named method after delay seconds of scaled time (repeating every
    // `repeat` seconds when repeat > 0), while this component is active.
    void Invoke(std::string_view methodName, float delay, float repeat = 0);
    // The same call once, passing an argument to a method that takes one.
    void InvokeWith(std::string_view methodName, float delay, MessageArg arg);
    // Cancels the named delayed call, or all of them for an empty name.
    void CancelInvoke(std::string_view methodName = {});
    bool IsInvoking(std::string_view methodName) const;

    // Removed (or its object destroyed) and waiting for the end of the frame.
    bool isBeingDestroyed() const { return m_destroyPending; }

    // The passes of class T, read from which class declares each method.
    template <class T>
    static constexpr FramePasses PassesOf() {
        using Empty = void (Component::*)();
        return FramePasses{!std::is_same_v<decltype(&T::FixedUpdate), Empty>,
                           !std::is_same_v<decltype(&T::Update), Empty>,
                           !std::is_same_v<decltype(&T::LateUpdate), Empty>};
    }

private:
    friend class SceneObject;
    friend class Runtime;
    friend class Scheduler;

    SceneObject* m_object = nullptr;
    Runtime* m_runtime = nullptr;  // its object's, set with m_object
    FramePasses m_passes;  // set by SceneObject::AddComponent from the class
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledCalled = false;  // OnEnable delivered and OnDisable not yet
    bool m_destroyed = false;      // OnDestroy delivered
    bool m_destroyPending = false;  // removal requested, done at the end of the frame
    bool m_startQueued = false;
    // Started and enabled (m_started && m_enabledCalled), kept with both so that
    // the frame passes test one flag.
    bool m_passReady = false;
    int m_invokeCount = 0;  // live delayed calls
    std::vector<std::shared_ptr<TaskState>> m_tasks;  // running tasks it owns
};

}  // namespace engine
