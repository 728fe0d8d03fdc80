/*
 * Links a component to its runtime's scheduler and lifecycle. Tasks and invokes are handed to the
 * scheduler with this component as owner, which is how they can later be stopped, cancelled or
 * queried by name. Without an object there is no runtime to reach, so requests made then are
 * dropped quietly.
 */
#include "engine/Component.h"

#include "engine/Runtime.h"
#include "engine/Scheduler.h"
#include "engine/SceneObject.h"

namespace engine {

Component::~Component() {
    // The scheduler is asked to let go only if this component still has tasks or invokes with it.
    if (m_object && (!m_tasks.empty() || m_invokeCount > 0)) runtime().scheduler().ReleaseComponent(*this);
}

const MessageTable& Component::StaticMessages() {
    static const MessageTable table({}, nullptr);
    return table;
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Before attachment only the flag is kept; there is no runtime to sync with yet.
    if (!m_object) return;
    Runtime& rt = runtime();
    Runtime::CallbackScope scope(rt);
    // The pass lists hold a component whatever its enabled flag (each pass checks it): they stay as they are.
    rt.SyncComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return m_object && m_enabled && !m_destroyed && m_object->activeInHierarchy();
}

TaskHandle Component::StartTask(Task task) {
    if (!m_object) return {};
    return runtime().scheduler().Start(*this, std::move(task));
}

TaskHandle Component::StartTask(std::string_view methodName, MessageArg arg) {
    if (!m_object) return {};
    const MessageEntry* entry = Messages().Find(methodName);
    // The name must belong to a message registered as a task; otherwise the caller gets an empty
    // handle.
    if (!entry || !entry->isTask || !entry->startTask) return {};
    Task task = entry->startTask(*this, arg);
    // The name goes along so that StopTask(methodName) can find this task; the overload taking a
    // Task passes none.
    return runtime().scheduler().Start(*this, std::move(task), std::string(methodName));
}

void Component::StopTask(const TaskHandle& handle) {
    // Only this component's own tasks.
    if (m_object && handle.state() && handle.state()->owner == this) runtime().scheduler().Stop(handle);
}

void Component::StopTask(std::string_view methodName) {
    if (m_object) runtime().scheduler().StopByName(*this, methodName);
}

void Component::StopAllTasks() {
    if (m_object) runtime().scheduler().StopAll(*this);
}

void Component::Invoke(std::string_view methodName, float delay, float repeat) {
    if (m_object) runtime().scheduler().Invoke(*this, methodName, delay, repeat);
}

void Component::InvokeWith(std::string_view methodName, float delay, MessageArg arg) {
    // The 0 is the repeat interval, which this variant does not offer to callers.
    if (m_object) runtime().scheduler().Invoke(*this, methodName, delay, 0, std::move(arg));
}

void Component::CancelInvoke(std::string_view methodName) {
    if (m_object) runtime().scheduler().CancelInvoke(*this, methodName);
}

bool Component::IsInvoking(std::string_view methodName) const {
    return m_object && runtime().scheduler().IsInvoking(*this, methodName);
}

}  // namespace engine
