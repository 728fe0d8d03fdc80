#pragma once
// The coroutine machinery behind engine::Task: the promise type, the shared state
// of a running task and the awaiters of the waits listed in Task.h.  Included by
// Task.h; code normally needs only Task.h.
//
// Every wait goes through the scheduler: a waiting task costs nothing until it is
// due (timed waits sit in queues ordered by due time).  Awaiting another task:
// the awaiting task resumes as soon as the awaited one ends, whatever the reason:
// it finished, failed with an exception, was stopped, or its owner was disabled,
// deactivated or destroyed.  After a normal end it resumes at once, in the same
// phase; after a stop it resumes in the next task phase (never from inside the
// code that stopped it).  TaskHandle::status() tells which end it was.  A task
// started as a child (`co_await SomeTask()`) belongs to its parent: stopping the
// parent stops the child.
//
// Besides the waits of Task.h a task can await any object with a
// `bool IsDone() const` member (a pending request, for instance): it is checked
// once a frame in the task phase, like WaitUntil.  The object must outlive the wait.

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/TaskMemory.h"

namespace engine {

class Component;
class Scheduler;

enum class TaskStatus : unsigned char {
    Running,   // started and not yet ended
    Finished,  // ran to its end
    Stopped,   // stopped from outside, or its owner stopped being active
    Failed,    // ended by an exception (logged as an error)
};

// What a running task is waiting for (diagnostics and queue bookkeeping).
enum class TaskWait : unsigned char { None, Seconds, Realtime, NextFrame, EndOfFrame, Predicate, Task };

// The bookkeeping of one task, shared by the scheduler, the owning component and
// handles.  The coroutine frame itself is owned by the scheduler.
struct TaskState : std::enable_shared_from_this<TaskState> {
    struct Waiter {
        std::weak_ptr<TaskState> task;
        unsigned waitId;
    };

    Scheduler* scheduler = nullptr;
    std::coroutine_handle<Task::promise_type> frame;
    Component* owner = nullptr;
    std::string name;  // the method name it was started by, if any
    TaskStatus status = TaskStatus::Running;
    TaskWait wait = TaskWait::None;
    bool onStack = false;  // its code is executing right now
    unsigned waitId = 0;   // bumped at every suspension; stale queue entries do not match
    std::shared_ptr<TaskState> child;  // the child it is awaiting, if any
    std::vector<Waiter, TaskAllocator<Waiter>> waiters;  // tasks awaiting this one
    std::string error;                 // the exception text when it failed
};

// Any object a task can await by polling it once a frame.
template <class T>
concept PollableCompletion = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};

struct TimedAwaiter {
    WaitSeconds wait;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<Task::promise_type> self);
    void await_resume() const noexcept {}
};

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<Task::promise_type> self);
    void await_resume() const noexcept {}
};

struct EndOfFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<Task::promise_type> self);
    void await_resume() const noexcept {}
};

struct PredicateAwaiter {
    std::function<bool()> predicate;
    // A predicate that already holds lets the task go on without waiting.
    bool await_ready() const { return !predicate || predicate(); }
    bool await_suspend(std::coroutine_handle<Task::promise_type> self);
    void await_resume() const noexcept {}
};

struct Task::promise_type {
    TaskState* state = nullptr;

    // Frames come from the task memory: tasks start and end every frame.
    static void* operator new(std::size_t size) { return TaskMemory::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { TaskMemory::Release(frame, size); }

    Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    // Records the exception on the task; the scheduler logs it and ends the task.
    void unhandled_exception() noexcept;

    TimedAwaiter await_transform(WaitSeconds wait) const noexcept { return {wait}; }
    NextFrameAwaiter await_transform(WaitNextFrame) const noexcept { return {}; }
    EndOfFrameAwaiter await_transform(WaitEndOfFrame) const noexcept { return {}; }
    PredicateAwaiter await_transform(WaitPredicate wait) const { return {std::move(wait.predicate)}; }
    Task&& await_transform(Task&& child) const noexcept { return std::move(child); }
    const TaskHandle& await_transform(const TaskHandle& other) const noexcept { return other; }
    template <PollableCompletion T>
    PredicateAwaiter await_transform(const T& pending) const {
        const T* p = &pending;
        return {[p] { return static_cast<bool>(p->IsDone()); }};
    }
};

struct Task::ChildAwaiter {
    Handle child;

    explicit ChildAwaiter(Handle h) noexcept : child(h) {}
    ChildAwaiter(ChildAwaiter&& o) noexcept : child(std::exchange(o.child, nullptr)) {}
    ChildAwaiter(const ChildAwaiter&) = delete;
    ChildAwaiter& operator=(const ChildAwaiter&) = delete;
    ChildAwaiter& operator=(ChildAwaiter&&) = delete;
    ~ChildAwaiter() {
        if (child) child.destroy();
    }

    bool await_ready() const noexcept { return !child; }
    // Starts the child at once; suspends the parent only if the child waits.
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
};

inline Task::ChildAwaiter Task::operator co_await() && { return ChildAwaiter(Release()); }

struct TaskHandle::Awaiter {
    std::shared_ptr<TaskState> target;
    bool await_ready() const noexcept { return !target || target->status != TaskStatus::Running; }
    bool await_suspend(std::coroutine_handle<Task::promise_type> self);
    void await_resume() const noexcept {}
};

inline TaskHandle::Awaiter TaskHandle::operator co_await() const { return Awaiter{m_state}; }

}  // namespace engine
