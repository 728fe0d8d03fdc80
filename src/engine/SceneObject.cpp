/*
 * Keeps the scene tree and does the work behind moving, activating, messaging, placing and
 * destroying its objects. Ownership runs through m_children and m_components, while m_childView
 * repeats the children as plain pointers in the same order and has to change along with
 * m_children. Changes that affect frame passes are reported to the runtime through
 * MarkTreeChanged, and the per-object pass counts are adjusted up the parent chain. Code that runs
 * callbacks over the tree holds a CallbackScope, so a destruction asked for by a callback waits
 * and the pointers being walked stay valid. Destruction itself is two steps: mark the subtree,
 * then ask the runtime to carry it out.
 */
#include "engine/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/SceneObjectPose.h"
#include "engine/Scheduler.h"

namespace engine {

SceneObject::SceneObject(Runtime& runtime, std::string name) : m_runtime(&runtime), m_name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children first, then the components in reverse order; the normal path
    // (Destroy) has already delivered OnDisable/OnDestroy and ended their tasks.
    m_childView.clear();
    m_children.clear();
    while (!m_components.empty()) {
        // Taken out of the list before it is destroyed, so m_components does not hold a component
        // whose destructor is running.
        std::unique_ptr<Component> last = std::move(m_components.back());
        m_components.pop_back();
        // The scheduler must let go of tasks and delayed calls while the component still exists.
        if (!last->m_tasks.empty() || last->m_invokeCount > 0) m_runtime->scheduler().ReleaseComponent(*last);
        last.reset();
    }
}

void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    RefreshActivation();
}

void SceneObject::RefreshActivation() {
    // OnEnable and OnDisable handlers may destroy objects; deferring that keeps the pointers in
    // the changed list valid until the last loop ends.
    Runtime::CallbackScope scope(*m_runtime);
    // Lists kept by the runtime: an activation change allocates nothing once warm.
    struct Leased {
        // Returns both lists on each way out. A handler that changes activation again leases
        // further lists; ReturnWalkList only lowers a counter, so leases must end in reverse
        // order, which this nesting gives.
        Runtime& runtime;
        std::vector<SceneObject*>& changed = runtime.LeaseWalkList();
        std::vector<SceneObject*>& stack = runtime.LeaseWalkList();
        ~Leased() {
            runtime.ReturnWalkList();
            runtime.ReturnWalkList();
        }
    } lists{*m_runtime};
    std::vector<SceneObject*>& changed = lists.changed;
    std::vector<SceneObject*>& stack = lists.stack;
    // Flags first, for the whole subtree, so that every callback sees the final state.
    VisitSubtree(stack, [&changed](SceneObject& o) {
        // Parents are visited first, so the parent's flag is already the new one here. An object
        // with its own flag on under a parent just switched off gets false.
        bool now = o.m_activeSelf && (!o.m_parent || o.m_parent->m_activeInHierarchy);
        if (now == o.m_activeInHierarchy) return false;  // nor can anything below it change
        o.m_activeInHierarchy = now;
        changed.push_back(&o);
        return true;
    });
    if (changed.empty()) return;
    // Must precede the callbacks below; objects without pass components do not affect the lists,
    // so toggling them costs no refresh.
    if (std::any_of(changed.begin(), changed.end(), [](const SceneObject* o) { return o->HasPassComponent(); }))
        m_runtime->MarkTreeChanged(*this);
    // The size is read again on each turn because a handler may add components while the loop
    // runs.
    for (SceneObject* o : changed)
        for (std::size_t i = 0; i < o->m_components.size(); ++i) m_runtime->SyncComponent(*o->m_components[i]);
}

bool SceneObject::HasPassComponent() const {
    return std::any_of(m_components.begin(), m_components.end(),
                       [](const std::unique_ptr<Component>& c) { return c->m_passes.any(); });
}

// Each count covers a whole subtree, so a change has to reach every ancestor: one component added
// to a grandchild raises the grandchild, child and root by 1 each.
void SceneObject::CountPassComponents(int change) {
    for (SceneObject* o = this; o; o = o->m_parent) o->m_passComponentsBelow += change;
}

SceneObject* SceneObject::CreateChild(std::string name) {
    auto child = std::make_unique<SceneObject>(*m_runtime, std::move(name));
    SceneObject* raw = child.get();
    raw->m_parent = this;
    raw->m_activeInHierarchy = m_activeInHierarchy;
    // The flag is inherited because the marking walk over the parent has already passed.
    raw->m_destroyPending = m_destroyPending;  // made under a dying object: it goes too
    m_children.push_back(std::move(child));
    m_childView.push_back(raw);
    // A new object has no components yet: the pass lists stay as they are.
    return raw;
}

bool SceneObject::IsAncestorOf(const SceneObject& other) const {
    for (const SceneObject* p = other.m_parent; p; p = p->m_parent)
        if (p == this) return true;
    return false;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (!m_parent) return;  // the scene root stays where it is
    SceneObject* target = parent ? parent : &m_runtime->sceneRoot();
    if (target == m_parent) return;
    // Moving an object below itself would close a loop in the parent chain, and the walks up that
    // chain would not end.
    if (target == this || IsAncestorOf(*target)) {
        m_runtime->log().Error("SetParent refused: '" + target->m_name + "' lies inside '" + m_name + "'");
        return;
    }
    if (m_destroyPending || target->m_destroyPending) {
        m_runtime->log().Warning("SetParent refused: '" + m_name + "' or its new parent is being destroyed");
        return;
    }
    SceneObject* old = m_parent;
    auto it = std::find_if(old->m_children.begin(), old->m_children.end(),
                           [this](const std::unique_ptr<SceneObject>& c) { return c.get() == this; });
    // Ownership is taken out first; erasing the entry while it still owned this object would
    // delete it in the middle of the move.
    std::unique_ptr<SceneObject> self = std::move(*it);
    old->m_children.erase(it);
    std::erase(old->m_childView, this);
    // Runs before m_parent changes and starts at the old parent. With 3 pass components below, the
    // old chain loses 3 and the new chain gains 3, so ancestors common to both end unchanged.
    old->CountPassComponents(-m_passComponentsBelow);
    m_parent = target;
    target->m_children.push_back(std::move(self));
    target->m_childView.push_back(this);
    target->CountPassComponents(m_passComponentsBelow);
    // Needed even when activation stays the same, since the move alters scene order.
    m_runtime->MarkTreeChanged(*this);
    RefreshActivation();
}

// For "a/b" the first turn matches "a", drops two characters and leaves "b", the last part. The
// first child with a matching name is taken without trying later namesakes, and inactive children
// match too.
SceneObject* SceneObject::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const SceneObject* at = this;
    while (true) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const SceneObject* c : at->m_childView)
            if (c->m_name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        if (slash == std::string_view::npos) return const_cast<SceneObject*>(next);
        at = next;
        path.remove_prefix(slash + 1);
    }
}

void SceneObject::Walk(const std::function<void(SceneObject&)>& visit, bool includeInactive) {
    WalkUntil(
        [&visit](SceneObject& o) {
            visit(o);
            return false;
        },
        includeInactive);
}

bool SceneObject::WalkUntil(const std::function<bool(SceneObject&)>& visit, bool includeInactive) {
    // An inactive object ends the search for its whole subtree, as everything below it is inactive
    // as well.
    if (!includeInactive && !m_activeInHierarchy) return false;
    Runtime::CallbackScope scope(*m_runtime);
    if (visit(*this)) return true;
    // By index: a visit may add children (they are visited too).
    for (std::size_t i = 0; i < m_childView.size(); ++i)
        if (m_childView[i]->WalkUntil(visit, includeInactive)) return true;
    return false;
}

// ---------------------------------------------------------------- transform

Vector3 SceneObject::TransformPoint(const Vector3& local) const {
    Vector3 p = local;
    for (const SceneObject* o = this; o; o = o->m_parent) {
        const Transform& t = o->m_transform;
        // Scale, then rotate, then move, from this object up to the root. With scale 2, no
        // rotation and position (10,0,0), the point (1,0,0) becomes (12,0,0).
        p = t.localPosition + RotateByEuler(t.localEulerAngles, Vector3::Scale(t.localScale, p));
    }
    return p;
}

// From the root down, each level undoing its own pose (recursion rather than
// a list of the chain, so following objects every frame allocates nothing).
Vector3 SceneObject::InverseTransformPoint(const Vector3& world) const {
    Vector3 p = m_parent ? m_parent->InverseTransformPoint(world) : world;
    const Transform& t = m_transform;
    // The steps of TransformPoint in reverse order: 12 - 10 = 2, then 2 / 2 = 1.
    return Unscaled(InverseRotateByEuler(t.localEulerAngles, p - t.localPosition), t.localScale);
}

Vector3 SceneObject::TransformDirection(const Vector3& local) const {
    Vector3 d = local;
    // Position and scale are left out, so a direction is only turned.
    for (const SceneObject* o = this; o; o = o->m_parent) d = RotateByEuler(o->m_transform.localEulerAngles, d);
    return d;
}

Vector3 SceneObject::InverseTransformDirection(const Vector3& world) const {
    const Vector3 d = m_parent ? m_parent->InverseTransformDirection(world) : world;
    return InverseRotateByEuler(m_transform.localEulerAngles, d);
}

void SceneObject::LookAt(const Vector3& worldPoint) {
    const Vector3 toPoint = worldPoint - worldPosition();
    LookAlong(m_parent ? m_parent->InverseTransformDirection(toPoint) : toPoint);
}

void SceneObject::LookAlong(const Vector3& d) {
    constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
    // Too short to give a heading; the present rotation is kept.
    if (d.Magnitude() < 1e-6f) return;
    // Positive pitch tips +z downwards, hence the minus: (0,1,1) gives pitch -45 and yaw 0, while
    // (1,0,0) gives pitch 0 and yaw 90.
    const float pitch = std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)) * kRadToDeg;
    const float yaw = std::atan2(d.x, d.z) * kRadToDeg;
    m_transform.localEulerAngles = Vector3{pitch, yaw, 0};
}

Vector3 SceneObject::worldPosition() const {
    // The local position is already in the parent's space, so this object's own rotation and scale
    // play no part.
    return m_parent ? m_parent->TransformPoint(m_transform.localPosition) : m_transform.localPosition;
}

void SceneObject::SetWorldPosition(const Vector3& world) {
    m_transform.localPosition = m_parent ? m_parent->InverseTransformPoint(world) : world;
}

void SceneObject::SetWorldPosition(const Vector3& world, SceneObjectPose& parentPose) {
    // The kept pose serves only when Follow accepts the parent; otherwise the whole parent chain
    // is worked through.
    if (m_parent && parentPose.Follow(*m_parent))
        m_transform.localPosition = parentPose.InverseTransformPoint(world);
    else
        SetWorldPosition(world);
}

Vector3 SceneObject::lossyScale() const {
    Vector3 s = Vector3::One();
    for (const SceneObject* o = this; o; o = o->m_parent) s = Vector3::Scale(s, o->m_transform.localScale);
    return s;
}

void SceneObject::SetLayerRecursively(const std::string& layer) {
    m_layer = layer;
    for (SceneObject* c : m_childView) c->SetLayerRecursively(layer);
}

// ---------------------------------------------------------------- components

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // Awake may ask for this component or object to be destroyed; the scope keeps c valid through
    // SyncComponent.
    Runtime::CallbackScope scope(*m_runtime);
    Component* c = component.get();
    c->m_object = this;
    c->m_runtime = m_runtime;
    c->m_destroyPending = m_destroyPending;
    m_components.push_back(std::move(component));
    // Relies on AddComponent having set m_passes before calling Attach.
    if (c->m_passes.any()) {
        CountPassComponents(1);
        m_runtime->MarkTreeChanged(*this);
    }
    c->m_awoken = true;
    // An exception in Awake is reported and goes no further, so the component stays attached and
    // is still synced.
    m_runtime->Guarded("Awake", c, [c] { c->Awake(); });
    m_runtime->SyncComponent(*c);
}

void SceneObject::RemoveComponent(Component* component) {
    if (!component || component->m_object != this || component->m_destroyPending) return;
    component->m_destroyPending = true;
    m_runtime->RequestDestruction();
}

// ---------------------------------------------------------------- messages

bool SceneObject::DeliverMessage(std::string_view method, const MessageArg& arg) {
    bool answered = false;
    // By index, up to the components present now: a handler may add components.
    const std::size_t count = m_components.size();
    // The count leaves out components added by handlers, and the second test covers a list that
    // has become shorter.
    for (std::size_t i = 0; i < count && i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        if (c->m_destroyed) continue;
        const MessageEntry* entry = c->Messages().Find(method);
        if (!entry) continue;
        if (entry->isTask) {
            // Starting a task counts as an answer, whereas a plain call counts only if it returns
            // true.
            c->StartTask(method, arg);
            answered = true;
        } else if (entry->call && entry->call(*c, arg)) {
            answered = true;
        }
    }
    return answered;
}

bool SceneObject::SendMessage(std::string_view method, const MessageArg& arg) {
    Runtime::CallbackScope scope(*m_runtime);
    return DeliverMessage(method, arg);
}

void SceneObject::BroadcastMessage(std::string_view method, const MessageArg& arg) {
    // Handlers may destroy targets still waiting in the list; they must outlive the loop.
    Runtime::CallbackScope scope(*m_runtime);
    // The subtree as it is now: every object once, inactive ones included, even if
    // a handler moves objects around.
    std::vector<SceneObject*> targets, stack;
    VisitSubtree(stack, [&targets](SceneObject& o) {
        targets.push_back(&o);
        return true;
    });
    for (SceneObject* o : targets) o->DeliverMessage(method, arg);
}

// ---------------------------------------------------------------- destruction

void SceneObject::MarkDestroyPending() {
    std::vector<SceneObject*> stack;
    VisitSubtree(stack, [](SceneObject& o) {
        o.m_destroyPending = true;
        for (auto& c : o.m_components) c->m_destroyPending = true;
        return true;
    });
}

void SceneObject::Destroy() {
    if (!m_parent) {
        m_runtime->log().Error("The scene root cannot be destroyed");
        return;
    }
    if (m_destroyPending) return;
    // Marking comes first because the request may be carried out at once, deleting this object;
    // nothing may touch members after it.
    MarkDestroyPending();
    m_runtime->RequestDestruction();
}

void SceneObject::DestroyChildren() {
    // Without the scope, a child destroyed at once would leave m_childView while the loop is
    // iterating over it.
    Runtime::CallbackScope scope(*m_runtime);
    for (SceneObject* child : m_childView) child->Destroy();
}

}  // namespace engine
