/*
 * Runs components' coroutine tasks and delayed method calls in the phases of a frame. Start runs a
 * task at once up to its first suspension; a Suspend method files an entry with the task and its
 * current wait id, and a later phase resumes the task if that id still matches. Entries of stopped
 * tasks and cancelled calls stay behind and are skipped or swept out later, so stopping needs no
 * search through the queues. Task code can start, stop and suspend tasks during a phase, so
 * entries move to scratch lists before their tasks are resumed.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/Component.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {

// Names a task for the log, such as Task 'Fade' on 'Door'; the owner part is left out when there
// is no owner.
std::string Describe(const TaskState& task) {
    std::string text = task.name.empty() ? std::string("Task") : "Task '" + task.name + "'";
    if (task.owner) text += " on '" + task.owner->gameObject().name() + "'";
    return text;
}

}  // namespace

Scheduler::Scheduler(Runtime& runtime) : m_runtime(runtime) { BuildAhead(); }

Scheduler::~Scheduler() { Shutdown(); }

long Scheduler::frame() const { return m_runtime.time().frameCount; }

// The slack taken off a due time, growing with the wait: for 2 seconds it is 1e-9 + 2e-7, about
// 0.2 microseconds, and for 0 seconds the 1e-9 remains.
double Scheduler::Tolerance(double seconds) {
    // A wait is given in single precision; its due time is met when the clock has
    // reached it within that precision.
    return 1e-9 + seconds * 1e-7;
}

// Tells a live entry from a leftover one: once a task has gone from wait 3 to wait 4, an entry
// carrying 3 no longer matches. A task whose code is running cannot be resumed again, and a null
// frame means its coroutine is gone.
bool Scheduler::IsWaitingOn(const TaskState& task, unsigned waitId) {
    return task.status == TaskStatus::Running && task.waitId == waitId && !task.onStack && task.frame;
}

unsigned Scheduler::BeginWait(TaskState& task, TaskWait kind) {
    task.wait = kind;
    return ++task.waitId;
}

std::shared_ptr<TaskState> Scheduler::SharedOf(TaskState& task) const { return task.shared_from_this(); }

// ---------------------------------------------------------------- tasks

TaskHandle Scheduler::Start(Component& owner, Task task, std::string name) {
    if (!task.valid()) return {};
    if (!owner.isActiveAndEnabled() || owner.m_destroyPending) {
        m_runtime.log().Warning("Task " + (name.empty() ? std::string("(unnamed)") : "'" + name + "'") +
                                " not started: its component is not active");
        return {};
    }
    auto state = std::allocate_shared<TaskState>(TaskAllocator<TaskState>());
    state->scheduler = this;
    state->owner = &owner;
    state->name = std::move(name);
    state->frame = task.Release();
    state->frame.promise().state = state.get();
    // Listed and counted before the first resume, because the code may end or be stopped inside
    // it, and Complete and Kill both take the task off the list and lower the count.
    owner.m_tasks.push_back(state);
    ++m_runningTasks;
    Resume(state);
    // The handle may already name a task that has finished, failed or been stopped.
    return TaskHandle(state);
}

void Scheduler::Stop(const TaskHandle& handle) {
    if (handle.state()) Kill(handle.state());
}

void Scheduler::StopByName(Component& owner, std::string_view name) {
    // Listed in the stop scratch, taken while in use: a stop made by a dying task gets its own list.
    auto matching = std::move(m_stopScratch);
    matching.clear();
    // Collected first, since Kill erases from owner.m_tasks and would upset this loop.
    for (auto& t : owner.m_tasks)
        if (t->name == name) matching.push_back(t);
    for (auto& t : matching) Kill(t);
    matching.clear();
    m_stopScratch = std::move(matching);
}

void Scheduler::StopAll(Component& owner) {
    if (owner.m_tasks.empty()) return;
    // The owner keeps an empty list with room, so its next start allocates nothing.
    auto tasks = std::move(m_stopScratch);
    tasks.clear();
    // The owner's list is emptied before the first Kill, so DetachFromOwner has nothing to erase
    // from the list being walked, and a task listed meanwhile goes to the new one.
    tasks.swap(owner.m_tasks);
    for (auto& t : tasks) Kill(t);
    tasks.clear();
    m_stopScratch = std::move(tasks);
}

void Scheduler::ReleaseComponent(Component& owner) {
    StopAll(owner);
    // An empty method name matches all calls of the owner; the count spares a walk through
    // m_invokes when there are none.
    if (owner.m_invokeCount > 0) CancelInvoke(owner, {});
}

// Runs the task's code until it suspends or ends. The task must be new or pass IsWaitingOn, since
// a coroutine that is running or done must not be resumed.
void Scheduler::Resume(const std::shared_ptr<TaskState>& taskRef) {
    std::shared_ptr<TaskState> task = taskRef;  // the entry that held it may go away meanwhile
    // While task code runs, destruction waits: the code may destroy its own owner.
    Runtime::CallbackScope scope(m_runtime);
    // Cleared so that a Kill during the run does not count as stale a timed entry that has already
    // left its queue.
    task->wait = TaskWait::None;
    task->child.reset();
    // While this is set, IsWaitingOn is false and Kill leaves the frame alone: a coroutine may be
    // destroyed only while it is suspended.
    task->onStack = true;
    task->frame.resume();
    task->onStack = false;
    AfterResume(task);
}

void Scheduler::AfterResume(const std::shared_ptr<TaskState>& task) {
    if (task->status != TaskStatus::Running) {
        // Stopped while its code ran: its frame can go now that the code has returned.
        if (task->frame) DestroyFrame(*task);
        return;
    }
    if (task->frame.done()) Complete(task);
}

// Ends a task whose code has run to its end; a non-empty error makes it a failure. Either way its
// waiters are resumed right here, while Kill only queues them.
void Scheduler::Complete(const std::shared_ptr<TaskState>& task) {
    task->status = task->error.empty() ? TaskStatus::Finished : TaskStatus::Failed;
    if (task->status == TaskStatus::Failed) m_runtime.log().Error(Describe(*task) + " failed: " + task->error);
    DestroyFrame(*task);
    DetachFromOwner(*task);
    task->child.reset();
    --m_runningTasks;
    auto waiters = std::move(task->waiters);
    task->waiters.clear();
    // A waiter still on the stack is passed over. That is the parent in SuspendOnChild when its
    // child ends without waiting; it goes on when that method returns false.
    for (auto& w : waiters)
        if (auto t = w.task.lock(); t && IsWaitingOn(*t, w.waitId)) Resume(t);
}

// Stops a task together with the child it is waiting for. A task awaited through SuspendOnTask is
// not a child and keeps running. A null or already ended task is ignored.
void Scheduler::Kill(const std::shared_ptr<TaskState>& taskRef) {
    if (!taskRef || taskRef->status != TaskStatus::Running) return;
    // A copy of its own, because taskRef may refer to a list entry that goes away during the stop.
    std::shared_ptr<TaskState> task = taskRef;
    // Set before the rest, so that a Kill coming back to this task from its frame's destructors
    // returns at once.
    task->status = TaskStatus::Stopped;
    // The entry stays in its timed queue; the count tells CompactIfStale when a sweep is
    // worthwhile.
    if (task->wait == TaskWait::Seconds) ++m_staleScaled;
    if (task->wait == TaskWait::Realtime) ++m_staleRealtime;
    DetachFromOwner(*task);
    --m_runningTasks;
    auto child = std::move(task->child);
    task->child.reset();
    auto waiters = std::move(task->waiters);
    task->waiters.clear();
    // A task stopped while its own code runs keeps its frame until that code returns to
    // AfterResume.
    if (!task->onStack && task->frame) DestroyFrame(*task);
    if (child) Kill(child);
    // Waiters are queued for RunReadyList, so their code does not run inside whoever called Kill.
    for (auto& w : waiters)
        if (auto t = w.task.lock()) m_ready.push_back({std::move(t), w.waitId, frame()});
}

// Both links are cut before destroy runs the destructors of the coroutine's locals, so code called
// from them finds no frame to destroy a second time.
void Scheduler::DestroyFrame(TaskState& task) {
    auto frame = std::exchange(task.frame, nullptr);
    frame.promise().state = nullptr;
    frame.destroy();
}

void Scheduler::DetachFromOwner(TaskState& task) {
    if (!task.owner) return;
    auto& list = task.owner->m_tasks;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &task) {
            list.erase(it);
            break;
        }
}

// ---------------------------------------------------------------- waits

bool Scheduler::SuspendSeconds(TaskState& task, float seconds, bool realtime) {
    // In the Suspend methods true keeps the coroutine suspended and false lets it go on at once. A
    // task stopped by its own code stays suspended with no entry filed, and AfterResume then
    // destroys its frame.
    if (task.status != TaskStatus::Running) return true;
    double s = seconds > 0 ? seconds : 0.0;  // negative and NaN wait like 0
    const FrameTime& t = m_runtime.time();
    double now = realtime ? t.realtimeSinceStartup : t.time;
    unsigned id = BeginWait(task, realtime ? TaskWait::Realtime : TaskWait::Seconds);
    auto& queue = realtime ? m_realtime : m_scaled;
    // With the clock at 10, a wait of 2 seconds is due at about 11.9999998. A wait of 0 is due
    // already, so the frame number is what holds it back until the next frame.
    queue.push_back({now + s - Tolerance(s), ++m_seq, SharedOf(task), id, frame()});
    std::push_heap(queue.begin(), queue.end(), ByDue{});
    return true;
}

bool Scheduler::SuspendNextFrame(TaskState& task) {
    if (task.status != TaskStatus::Running) return true;
    unsigned id = BeginWait(task, TaskWait::NextFrame);
    m_nextFrame.push_back({SharedOf(task), id, frame()});
    return true;
}

bool Scheduler::SuspendEndOfFrame(TaskState& task) {
    if (task.status != TaskStatus::Running) return true;
    unsigned id = BeginWait(task, TaskWait::EndOfFrame);
    m_endOfFrame.push_back({SharedOf(task), id, frame()});
    return true;
}

bool Scheduler::SuspendUntil(TaskState& task, std::function<bool()> predicate) {
    if (task.status != TaskStatus::Running) return true;
    unsigned id = BeginWait(task, TaskWait::Predicate);
    m_predicates.push_back({SharedOf(task), id, frame(), std::move(predicate)});
    return true;
}

// Runs an awaited coroutine as a task of the parent's owner, at once and within the parent's own
// step. The child gets no name, so it shows in the log as a plain Task.
bool Scheduler::SuspendOnChild(TaskState& parent, Task::Handle childFrame) {
    auto child = std::allocate_shared<TaskState>(TaskAllocator<TaskState>());
    child->scheduler = this;
    child->owner = parent.owner;
    child->frame = childFrame;
    childFrame.promise().state = child.get();
    // The child is not run for a stopped parent, but its frame has been handed over and still has
    // to be destroyed.
    if (parent.status != TaskStatus::Running || !parent.owner) {
        DestroyFrame(*child);
        child->status = TaskStatus::Stopped;
        return true;
    }
    parent.owner->m_tasks.push_back(child);
    ++m_runningTasks;
    unsigned id = BeginWait(parent, TaskWait::Task);
    parent.child = child;
    // Filed before the child runs, so that whatever ends the child finds the parent. The link is
    // weak because the parent holds the child: two strong links would keep both alive.
    child->waiters.push_back({parent.weak_from_this(), id});
    Resume(child);
    if (parent.status != TaskStatus::Running) {
        // The parent was stopped while the child ran: the child goes with it.
        Kill(child);
        return true;
    }
    if (child->status == TaskStatus::Running) return true;
    // The child ended without waiting: the parent goes on at once.
    parent.child.reset();
    // If the child was stopped, Kill has left a ready entry for the parent. It comes to nothing,
    // because by then the parent has begun a wait with a new id or has ended.
    parent.wait = TaskWait::None;
    return false;
}

bool Scheduler::SuspendOnTask(TaskState& waiter, const std::shared_ptr<TaskState>& target) {
    if (waiter.status != TaskStatus::Running) return true;
    // Nothing would wake the waiter of a task that has already ended, so it goes on at once.
    if (!target || target->status != TaskStatus::Running) return false;
    if (target.get() == &waiter) {
        m_runtime.log().Error(Describe(waiter) + " awaited itself; going on");
        return false;
    }
    unsigned id = BeginWait(waiter, TaskWait::Task);
    target->waiters.push_back({waiter.weak_from_this(), id});
    return true;
}

// ---------------------------------------------------------------- frame phases

void Scheduler::RunTaskPhase() {
    const FrameTime& t = m_runtime.time();
    RunTimedQueue(m_scaled, t.time, m_staleScaled);
    RunTimedQueue(m_realtime, t.realtimeSinceStartup, m_staleRealtime);
    RunNextFrameList();
    RunPredicates();
    // Comes after the waits, so waiters of tasks stopped above go on in this same phase; those of
    // tasks stopped by a delayed call below go on in the next one.
    RunReadyList();
    RunInvokes();
}

// Sweeps only when leftovers reach the minimum count and at least half of the queue, which keeps
// the cost of a sweep in proportion. Past the minimum, 150 stale entries out of 300 are enough and
// 149 are not.
void Scheduler::CompactIfStale(std::vector<TimedEntry>& queue, std::size_t& stale) {
    if (stale < kStaleBeforeCompacting || stale * 2 < queue.size()) return;
    std::erase_if(queue, [](const TimedEntry& e) { return !IsWaitingOn(*e.task, e.waitId); });
    // Erasing breaks the heap order, and the front must be the earliest entry for the due checks
    // to hold.
    std::make_heap(queue.begin(), queue.end(), ByDue{});
    stale = 0;
}

// Takes all due entries off the heap before resuming a task, so task code cannot change the heap
// between pops.
void Scheduler::RunTimedQueue(std::vector<TimedEntry>& queue, double now, std::size_t& stale) {
    // Most frames nothing is due and there is nothing to compact.
    if (stale < kStaleBeforeCompacting && (queue.empty() || queue.front().due > now)) return;
    CompactIfStale(queue, stale);
    const long f = frame();
    m_dueScratch.clear();
    m_carryScratch.clear();
    while (!queue.empty() && queue.front().due <= now) {
        std::pop_heap(queue.begin(), queue.end(), ByDue{});
        TimedEntry e = std::move(queue.back());
        queue.pop_back();
        if (!IsWaitingOn(*e.task, e.waitId)) {
            // This leftover has now gone without a sweep. The test keeps the unsigned count from
            // wrapping below 0.
            if (stale > 0) --stale;
            continue;
        }
        // Registered in this very frame: not before the next one.
        if (e.frame >= f)
            m_carryScratch.push_back(std::move(e));
        else
            m_dueScratch.push_back(std::move(e));
    }
    // Put back only after the loop: these entries are still due, and the loop would pop them again
    // without end.
    for (auto& e : m_carryScratch) {
        queue.push_back(std::move(e));
        std::push_heap(queue.begin(), queue.end(), ByDue{});
    }
    m_carryScratch.clear();
    // Resuming may register new timed waits; they go to the queue, not to this batch.
    for (auto& e : m_dueScratch)
        if (IsWaitingOn(*e.task, e.waitId)) Resume(e.task);
    m_dueScratch.clear();
}

void Scheduler::RunNextFrameList() {
    if (m_nextFrame.empty()) return;
    const long f = frame();
    m_nextFrameScratch.clear();
    m_nextFrameScratch.swap(m_nextFrame);
    for (auto& e : m_nextFrameScratch) {
        // Checked when its turn comes, as a task resumed earlier in this pass may have stopped
        // this one.
        if (!IsWaitingOn(*e.task, e.waitId)) continue;
        // An entry filed in frame 10 is put back by a pass in frame 10 and resumed in frame 11.
        if (e.frame >= f) {
            m_nextFrame.push_back(std::move(e));
            continue;
        }
        Resume(e.task);
    }
    m_nextFrameScratch.clear();
}

void Scheduler::RunPredicates() {
    if (m_predicates.empty()) return;
    const long f = frame();
    m_predicateScratch.clear();
    m_predicateScratch.swap(m_predicates);
    for (auto& e : m_predicateScratch) {
        if (!IsWaitingOn(*e.task, e.waitId)) continue;
        // A condition is first asked in a later frame, even if it holds already.
        if (e.frame >= f) {
            m_predicates.push_back(std::move(e));
            continue;
        }
        bool done = false;
        try {
            done = e.predicate();
        } catch (const std::exception& ex) {
            m_runtime.log().Error(Describe(*e.task) + " failed in its wait condition: " + ex.what());
            // Only this task and its child end; the rest of the list is still worked through.
            Kill(e.task);
            continue;
        } catch (...) {
            m_runtime.log().Error(Describe(*e.task) + " failed in its wait condition");
            Kill(e.task);
            continue;
        }
        if (done)
            Resume(e.task);
        else
            m_predicates.push_back(std::move(e));
    }
    m_predicateScratch.clear();
}

void Scheduler::RunReadyList() {
    // A resumed task may stop others and so fill m_ready again. Eight rounds bound that chain, and
    // what is left stays queued for the next task phase.
    for (int round = 0; round < 8 && !m_ready.empty(); ++round) {
        m_readyScratch.clear();
        m_readyScratch.swap(m_ready);
        for (auto& e : m_readyScratch)
            if (e.task && IsWaitingOn(*e.task, e.waitId)) Resume(e.task);
        m_readyScratch.clear();
    }
}

// Entries are not held back by frame number here, so a wait made earlier in a frame is met at the
// end of that same frame. One made by a task resumed here goes to the swapped list and is met at
// the next end of frame.
void Scheduler::RunEndOfFramePhase() {
    if (m_endOfFrame.empty()) return;
    m_endOfFrameScratch.clear();
    m_endOfFrameScratch.swap(m_endOfFrame);
    for (auto& e : m_endOfFrameScratch)
        if (IsWaitingOn(*e.task, e.waitId)) Resume(e.task);
    m_endOfFrameScratch.clear();
}

// Gathers the queued tasks before stopping them, because Kill adds to m_ready and would disturb a
// walk over it. A task gathered twice is harmless, as its second Kill returns at once.
void Scheduler::Shutdown() {
    std::vector<std::shared_ptr<TaskState>> all;
    auto collect = [&all](auto& list) {
        for (auto& e : list)
            if (e.task) all.push_back(e.task);
        list.clear();
    };
    collect(m_scaled);
    collect(m_realtime);
    collect(m_nextFrame);
    collect(m_endOfFrame);
    collect(m_ready);
    collect(m_predicates);
    for (auto& t : all) Kill(t);
    // The stops above have queued waiters again, and these are not to be resumed.
    m_ready.clear();
    m_invokeQueue.clear();
    for (auto& r : m_invokes) {
        r->live = false;
        if (r->owner) r->owner->m_invokeCount = 0;
    }
    m_invokes.clear();
}

// ---------------------------------------------------------------- delayed calls

void Scheduler::Invoke(Component& owner, std::string_view method, float delay, float repeat, MessageArg arg) {
    if (!owner.isActiveAndEnabled() || owner.m_destroyPending) {
        m_runtime.log().Warning("Delayed call '" + std::string(method) + "' not made: its component is not active");
        return;
    }
    std::shared_ptr<InvokeRecord> record = TakeInvokeRecord();
    record->owner = &owner;
    record->method.assign(method);
    // 0 marks a single call; a negative or NaN repeat becomes 0 too.
    record->repeat = repeat > 0 ? repeat : 0.0f;
    record->arg = std::move(arg);
    record->live = true;
    // The record is shared: m_invokes answers for IsInvoking and CancelInvoke, while the queue
    // entry decides when the call is made.
    m_invokes.push_back(record);
    ++owner.m_invokeCount;
    double d = delay > 0 ? delay : 0.0;
    m_invokeQueue.push_back({m_runtime.time().time + d - Tolerance(d), ++m_seq, std::move(record), frame()});
    std::push_heap(m_invokeQueue.begin(), m_invokeQueue.end(), ByDue{});
}

// Reuses a spare only when nothing else holds it. A repeating call that cancels itself still has
// its next entry queued; setting live on that record again would make the old entry fire for the
// new call.
std::shared_ptr<Scheduler::InvokeRecord> Scheduler::TakeInvokeRecord() {
    // A spare still named by a queue entry waits until the queue lets it go.
    if (!m_spareInvokes.empty() && m_spareInvokes.back().use_count() == 1) {
        std::shared_ptr<InvokeRecord> record = std::move(m_spareInvokes.back());
        m_spareInvokes.pop_back();
        return record;
    }
    return std::make_shared<InvokeRecord>();
}

void Scheduler::BuildAhead() {
    // The timed queues also hold the entries of stopped waits until they are compacted.
    for (auto* queue : {&m_scaled, &m_realtime}) queue->reserve(2 * kWaitsAhead);
    for (auto* list : {&m_dueScratch, &m_carryScratch}) list->reserve(kWaitsAhead);
    for (auto* list : {&m_nextFrame, &m_nextFrameScratch, &m_endOfFrame, &m_endOfFrameScratch, &m_ready, &m_readyScratch})
        list->reserve(kWaitsAhead);
    m_predicates.reserve(kWaitsAhead);
    m_predicateScratch.reserve(kWaitsAhead);
    m_stopScratch.reserve(kWaitsAhead);
    m_invokes.reserve(kSpareInvokeRecords);
    m_spareInvokes.reserve(kSpareInvokeRecords);
    m_invokeQueue.reserve(2 * kSpareInvokeRecords);
    m_invokeDue.reserve(kSpareInvokeRecords);
    m_invokeCarry.reserve(kSpareInvokeRecords);
    while (m_spareInvokes.size() < kSpareInvokeRecords) m_spareInvokes.push_back(std::make_shared<InvokeRecord>());
    // The states of as many tasks, made and let go: the task memory keeps their blocks.
    std::vector<std::shared_ptr<TaskState>> states(kWaitsAhead);
    // The vector holds every state until the end, so each one needs a block of its own; made and
    // dropped singly, they could share one block.
    for (auto& state : states) state = std::allocate_shared<TaskState>(TaskAllocator<TaskState>());
}

void Scheduler::KeepSpareInvokeRecord(std::shared_ptr<InvokeRecord> record) {
    if (m_spareInvokes.size() < kSpareInvokeRecords) m_spareInvokes.push_back(std::move(record));
}

// Matched by identity, since an owner may have several calls of the same method.
void Scheduler::RemoveInvokeRecord(const InvokeRecord* record) {
    for (auto it = m_invokes.begin(); it != m_invokes.end(); ++it)
        if (it->get() == record) {
            m_invokes.erase(it);
            return;
        }
}

// Cancels every matching call, duplicates included. The queue entries remain, and RunInvokes drops
// them once it sees that live is false.
void Scheduler::CancelInvoke(Component& owner, std::string_view method) {
    for (auto it = m_invokes.begin(); it != m_invokes.end();) {
        InvokeRecord& r = **it;
        if (r.owner == &owner && (method.empty() || r.method == method)) {
            r.live = false;
            --owner.m_invokeCount;
            it = m_invokes.erase(it);
        } else {
            ++it;
        }
    }
}

// A single call stops counting just before it is made; a repeating one counts until it is
// cancelled.
bool Scheduler::IsInvoking(const Component& owner, std::string_view method) const {
    for (auto& r : m_invokes)
        if (r->owner == &owner && (method.empty() || r->method == method)) return true;
    return false;
}

// Exceptions end here in the log, so the other due calls are still made and a repeating call keeps
// its place. A method without an entry is passed over silently.
void Scheduler::CallInvoke(InvokeRecord& record) {
    Component& owner = *record.owner;
    const MessageEntry* entry = owner.Messages().Find(record.method);
    if (!entry) return;
    try {
        if (entry->isTask)
            owner.StartTask(record.method, record.arg);
        else if (entry->call)
            entry->call(owner, record.arg);
    } catch (const std::exception& e) {
        m_runtime.log().Error("Delayed call '" + record.method + "' failed: " + e.what());
    } catch (...) {
        m_runtime.log().Error("Delayed call '" + record.method + "' failed");
    }
}

void Scheduler::RunInvokes() {
    if (m_invokeQueue.empty()) return;
    const double now = m_runtime.time().time;
    // Each call in m_invokes should need about one entry, so a surplus means cancelled ones: 100
    // entries for 40 calls are swept, 100 for 50 are not.
    const bool compact = m_invokeQueue.size() > 64 && m_invokeQueue.size() > 2 * m_invokes.size();
    // Most frames no delayed call is due and there is nothing to compact.
    if (!compact && m_invokeQueue.front().due > now) return;
    if (compact) {
        std::erase_if(m_invokeQueue, [](const InvokeEntry& e) { return !e.record->live; });
        std::make_heap(m_invokeQueue.begin(), m_invokeQueue.end(), ByDue{});
    }
    const long f = frame();
    m_invokeDue.clear();
    m_invokeCarry.clear();
    while (!m_invokeQueue.empty() && m_invokeQueue.front().due <= now) {
        std::pop_heap(m_invokeQueue.begin(), m_invokeQueue.end(), ByDue{});
        InvokeEntry e = std::move(m_invokeQueue.back());
        m_invokeQueue.pop_back();
        if (!e.record->live) continue;
        if (e.frame >= f)
            m_invokeCarry.push_back(std::move(e));
        else
            m_invokeDue.push_back(std::move(e));
    }
    for (auto& e : m_invokeCarry) {
        m_invokeQueue.push_back(std::move(e));
        std::push_heap(m_invokeQueue.begin(), m_invokeQueue.end(), ByDue{});
    }
    m_invokeCarry.clear();
    for (auto& e : m_invokeDue) {
        std::shared_ptr<InvokeRecord> record = e.record;
        // A call made earlier in this batch may have cancelled this one.
        if (!record->live) continue;
        if (record->repeat > 0) {
            // Counted from the due time, not from now, so lateness does not add up: due at 1.0
            // with a repeat of 0.5 and made at 1.02, the next is due at 1.5. It is queued before
            // the call, and after a long frame missed repeats are made up one per frame.
            m_invokeQueue.push_back({e.due + record->repeat, ++m_seq, record, f});
            std::push_heap(m_invokeQueue.begin(), m_invokeQueue.end(), ByDue{});
        } else {
            // Retired before the call, so that the method can ask for itself anew and get a
            // separate record.
            record->live = false;
            --record->owner->m_invokeCount;
            RemoveInvokeRecord(record.get());
        }
        CallInvoke(*record);
        // Reached by single calls and by repeating ones cancelled during the call. m_invokeDue
        // still shares the record until it is cleared, so TakeInvokeRecord will not hand it out
        // within this batch.
        if (!record->live) KeepSpareInvokeRecord(std::move(record));
    }
    m_invokeDue.clear();
}

}  // namespace engine
