#pragma once
// Runs the resumable tasks and the delayed calls of the runtime.
//
// A waiting task costs nothing until it is due: timed waits sit in two queues
// ordered by due time (scaled time and real time), delayed calls in a third, and
// only the front of each queue is looked at in a frame.  Next-frame, end-of-frame
// and predicate waits are plain lists.
//
// Timing rules:
//  - a started task runs at once up to its first wait;
//  - Wait(s) resumes in the task phase of the first frame whose scaled time is at
//    or after the time of the wait plus s (so a time scale of 0 holds it); WaitRealtime
//    likewise on the real time since start-up;
//  - every wait except EndOfFrame lasts at least until the next frame's task phase,
//    Wait(0) included; EndOfFrame resumes in the current frame's end-of-frame phase,
//    or the next frame's when awaited during that phase or between frames;
//  - in the task phase: due scaled waits, due real-time waits, next-frame waits,
//    predicates (in the order they were registered), tasks whose awaited task was
//    stopped, then due delayed calls;
//  - a delayed call fires at most once a frame; a repeating one keeps its rhythm
//    (the next due time is counted from the previous due time).
// A task, or a delayed call, that is stopped leaves no trace: its coroutine frame is
// destroyed at once (or as soon as its code returns, when it stops itself).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Message.h"
#include "engine/Task.h"

namespace engine {

class Runtime;
class Component;

class Scheduler {
public:
    explicit Scheduler(Runtime& runtime);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Tasks.  Start refuses (with a warning) a component that is not active and enabled.
    TaskHandle Start(Component& owner, Task task, std::string name = {});
    void Stop(const TaskHandle& handle);
    void StopByName(Component& owner, std::string_view name);
    void StopAll(Component& owner);

    // Delayed calls of a method from the owner's message table, with the
    // argument the method receives when it takes one.
    void Invoke(Component& owner, std::string_view method, float delay, float repeat, MessageArg arg = {});
    // Cancels the named delayed calls of the owner, or all of them for an empty name.
    void CancelInvoke(Component& owner, std::string_view method);
    bool IsInvoking(const Component& owner, std::string_view method) const;

    // Ends everything a component owns: its tasks and its delayed calls.
    void ReleaseComponent(Component& owner);

    // Counts for tests and diagnostics.
    std::size_t runningTaskCount() const { return m_runningTasks; }
    std::size_t pendingInvokeCount() const { return m_invokes.size(); }

    // Frame phases, called by the runtime.
    void RunTaskPhase();
    void RunEndOfFramePhase();
    // Stops every task and drops every queue (runtime teardown).
    void Shutdown();

    // Used by the awaiters (TaskPromise.h).  Each returns whether the task suspends.
    bool SuspendSeconds(TaskState& task, float seconds, bool realtime);
    bool SuspendNextFrame(TaskState& task);
    bool SuspendEndOfFrame(TaskState& task);
    bool SuspendUntil(TaskState& task, std::function<bool()> predicate);
    bool SuspendOnChild(TaskState& parent, Task::Handle child);
    bool SuspendOnTask(TaskState& waiter, const std::shared_ptr<TaskState>& target);

private:
    struct TimedEntry {
        double due;
        std::uint64_t seq;
        std::shared_ptr<TaskState> task;
        unsigned waitId;
        long frame;
    };
    struct ListEntry {
        std::shared_ptr<TaskState> task;
        unsigned waitId;
        long frame;
    };
    struct PredicateEntry {
        std::shared_ptr<TaskState> task;
        unsigned waitId;
        long frame;
        std::function<bool()> predicate;
    };
    struct InvokeRecord {
        Component* owner = nullptr;
        std::string method;
        float repeat = 0;
        MessageArg arg;
        bool live = true;
    };
    struct InvokeEntry {
        double due;
        std::uint64_t seq;
        std::shared_ptr<InvokeRecord> record;
        long frame;
    };
    struct ByDue {
        template <class E>
        bool operator()(const E& a, const E& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };

    void Resume(const std::shared_ptr<TaskState>& task);
    void AfterResume(const std::shared_ptr<TaskState>& task);
    void Complete(const std::shared_ptr<TaskState>& task);
    void Kill(const std::shared_ptr<TaskState>& task);
    void DestroyFrame(TaskState& task);
    void DetachFromOwner(TaskState& task);
    std::shared_ptr<TaskState> SharedOf(TaskState& task) const;
    static bool IsWaitingOn(const TaskState& task, unsigned waitId);
    unsigned BeginWait(TaskState& task, TaskWait kind);

    void RunTimedQueue(std::vector<TimedEntry>& queue, double now, std::size_t& stale);
    void RunNextFrameList();
    void RunPredicates();
    void RunReadyList();
    void RunInvokes();
    // Drops the entries of ended waits once at least kStaleBeforeCompacting,
    // and half the queue, are such.
    void CompactIfStale(std::vector<TimedEntry>& queue, std::size_t& stale);
    static constexpr std::size_t kStaleBeforeCompacting = 64;
    void CallInvoke(InvokeRecord& record);
    void RemoveInvokeRecord(const InvokeRecord* record);
    // Spent records are kept (up to kSpareInvokeRecords) and reused by the next delayed calls.
    std::shared_ptr<InvokeRecord> TakeInvokeRecord();
    void KeepSpareInvokeRecord(std::shared_ptr<InvokeRecord> record);
    static constexpr std::size_t kSpareInvokeRecords = 64;
    // Waits of each kind the lists hold without growing, made ahead.
    static constexpr std::size_t kWaitsAhead = 64;
    // Builds the spare delayed-call records and the room of every wait list
    // ahead, so the first time more tasks or delayed calls wait at once than
    // ever before allocates nothing.
    void BuildAhead();
    static double Tolerance(double seconds);
    long frame() const;

    Runtime& m_runtime;
    std::uint64_t m_seq = 0;
    std::size_t m_runningTasks = 0;

    std::vector<TimedEntry> m_scaled;    // heap by due scaled time
    std::vector<TimedEntry> m_realtime;  // heap by due real time
    std::size_t m_staleScaled = 0, m_staleRealtime = 0;
    std::vector<TimedEntry> m_dueScratch, m_carryScratch;
    std::vector<ListEntry> m_nextFrame, m_nextFrameScratch;
    std::vector<ListEntry> m_endOfFrame, m_endOfFrameScratch;
    std::vector<ListEntry> m_ready, m_readyScratch;  // waiters of stopped tasks
    std::vector<PredicateEntry> m_predicates, m_predicateScratch;
    std::vector<std::shared_ptr<TaskState>> m_stopScratch;  // the tasks StopAll and StopByName end

    std::vector<InvokeEntry> m_invokeQueue;  // heap by due scaled time
    std::vector<InvokeEntry> m_invokeDue, m_invokeCarry;
    std::vector<std::shared_ptr<InvokeRecord>> m_invokes;  // live delayed calls
    std::vector<std::shared_ptr<InvokeRecord>> m_spareInvokes;
};

}  // namespace engine
