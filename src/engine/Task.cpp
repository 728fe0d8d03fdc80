/*
 * Connects coroutines to the scheduler. Each await_suspend reaches the task's state through its
 * promise and passes on the scheduler's answer: true leaves the coroutine suspended, false lets it
 * go on at once. Without a state there is no scheduler to ask, and the coroutine stays suspended.
 * A Task destroys its frame unless the handle was released or moved away first.
 */
#include "engine/Task.h"

#include <exception>
#include <stdexcept>

#include "engine/Scheduler.h"

namespace engine {

Task& Task::operator=(Task&& o) noexcept {
    if (this != &o) {
        if (m_handle) m_handle.destroy();
        m_handle = o.m_handle;
        o.m_handle = nullptr;
    }
    return *this;
}

Task::~Task() {
    if (m_handle) m_handle.destroy();
}

void Task::promise_type::unhandled_exception() noexcept {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception being handled, the only way to reach its type and text here.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    // An empty text is replaced, so a recorded failure never leaves error empty.
    if (state) state->error = what.empty() ? std::string("exception") : what;
}

bool TaskHandle::IsRunning() const { return m_state && m_state->status == TaskStatus::Running; }

TaskStatus TaskHandle::status() const { return m_state ? m_state->status : TaskStatus::Stopped; }

bool TimedAwaiter::await_suspend(std::coroutine_handle<Task::promise_type> self) {
    TaskState* s = self.promise().state;
    return !s || s->scheduler->SuspendSeconds(*s, wait.seconds, wait.realtime);
}

bool NextFrameAwaiter::await_suspend(std::coroutine_handle<Task::promise_type> self) {
    TaskState* s = self.promise().state;
    return !s || s->scheduler->SuspendNextFrame(*s);
}

bool EndOfFrameAwaiter::await_suspend(std::coroutine_handle<Task::promise_type> self) {
    TaskState* s = self.promise().state;
    return !s || s->scheduler->SuspendEndOfFrame(*s);
}

bool PredicateAwaiter::await_suspend(std::coroutine_handle<Task::promise_type> self) {
    TaskState* s = self.promise().state;
    return !s || s->scheduler->SuspendUntil(*s, std::move(predicate));
}

bool Task::ChildAwaiter::await_suspend(Handle parent) {
    TaskState* s = parent.promise().state;
    // The child stays in the awaiter here, whose destructor then destroys it.
    if (!s) return true;
    Handle h = child;
    child = nullptr;  // the scheduler owns the child's frame from here on
    return s->scheduler->SuspendOnChild(*s, h);
}

bool TaskHandle::Awaiter::await_suspend(std::coroutine_handle<Task::promise_type> self) {
    TaskState* s = self.promise().state;
    return !s || s->scheduler->SuspendOnTask(*s, target);
}

}  // namespace engine
