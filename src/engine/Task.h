#pragma once
// Resumable tasks as C++20 coroutines.  A function returning engine::Task can
// co_await:
//   Wait(seconds)          scaled time; resumes on the first frame at or after the due time
//   WaitRealtime(seconds)  unscaled time (runs while the time scale is 0)
//   NextFrame()            the next frame's task phase
//   EndOfFrame()           this frame's end-of-frame phase
//   WaitUntil(predicate)   checked once a frame in the task phase
//   another Task           starts it as a child and resumes when it ends
//   a TaskHandle           resumes when that running task ends
// Tasks are owned by a component (Component::StartTask) and die with it: a
// suspended frame is destroyed safely, mid-wait included.
//
// Keep awaited expressions simple (GCC 12 mishandles some temporaries inside
// co_await), and give tasks named member functions rather than lambdas.
// A task runs after the call that made it has returned: take parameters by
// value, never by reference to something that may be gone by then.

#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class Scheduler;
struct TaskState;
enum class TaskStatus : unsigned char;

class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : m_handle(h) {}
    Task(Task&& o) noexcept : m_handle(o.m_handle) { o.m_handle = nullptr; }
    Task& operator=(Task&& o) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool valid() const { return static_cast<bool>(m_handle); }
    // Hands the coroutine over (used by the scheduler).
    Handle Release() {
        Handle h = m_handle;
        m_handle = nullptr;
        return h;
    }

    // Awaiting a Task value starts it as a child of the awaiting task.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle m_handle;
};

// A running task as seen from outside: it can be asked whether it is still
// running, stopped, or awaited.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState> state) : m_state(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // Running, Finished, Stopped or Failed; an empty handle reads Stopped.
    TaskStatus status() const;
    const std::shared_ptr<TaskState>& state() const { return m_state; }

    struct Awaiter;
    Awaiter operator co_await() const;

private:
    std::shared_ptr<TaskState> m_state;
};

struct WaitSeconds { float seconds; bool realtime; };
struct WaitNextFrame {};
struct WaitEndOfFrame {};
struct WaitPredicate { std::function<bool()> predicate; };

inline WaitSeconds Wait(float seconds) { return {seconds, false}; }
inline WaitSeconds WaitRealtime(float seconds) { return {seconds, true}; }
inline WaitNextFrame NextFrame() { return {}; }
inline WaitEndOfFrame EndOfFrame() { return {}; }
inline WaitPredicate WaitUntil(std::function<bool()> predicate) { return {std::move(predicate)}; }

}  // namespace engine

// The promise type and awaiters are defined with the scheduler.
#include "engine/TaskPromise.h"
