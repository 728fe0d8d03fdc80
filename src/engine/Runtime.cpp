/*
 * Drives the scene frame by frame: Step sets the time values, runs the phases in a fixed order and
 * ends with pending destruction and scene loads. Destruction requested inside a frame or callback
 * scope is only marked; ProcessPendingWork carries it out at the frame's end, or when the
 * outermost scope closes outside a frame, so loops over raw pointers stay valid. Each update phase
 * walks a list of components in scene order, which is patched between phases from the roots of
 * changed subtrees. SyncComponent decides when a component is enabled or disabled, and RunStarts
 * admits it to the phases.
 */
#include "engine/Runtime.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/ClipTimings.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/Scheduler.h"
#include "engine/Screen.h"

#ifndef GC_ASSET_DIR
#define GC_ASSET_DIR "assets"
#endif

namespace engine {

// The clock is kept by pointer and must outlive the runtime. Several parts receive *this while
// later members are still null, so their constructors must not reach for those.
// realtimeSinceStartup counts from the clock reading taken at the end.
Runtime::Runtime(Clock& clock, RuntimeConfig config) : m_clock(&clock), m_config(std::move(config)) {
    m_sceneRoot = std::make_unique<SceneObject>(*this, "SceneRoot");
    m_scheduler = std::make_unique<Scheduler>(*this);
    m_scenes = std::make_unique<Scenes>(*this);
    m_resources = std::make_unique<Resources>(*this, m_config.assetDir.empty() ? std::string(GC_ASSET_DIR) : m_config.assetDir);
    m_input = std::make_unique<Input>();
    m_screen = std::make_unique<Screen>();
    m_application = std::make_unique<Application>();
    m_gameRandom = std::make_unique<Random>(m_config.gameSeed);
    m_presentationRandom = std::make_unique<Random>(m_config.presentationSeed);
    m_audio = std::make_unique<Audio>(*this);
    m_physics = std::make_unique<Physics>();
    m_startClock = m_clock->Now();
    m_lastClock = m_startClock;
}

// The scene goes first, while the services its OnDisable and OnDestroy callbacks may use still
// exist; FinalizeComponent itself needs the scheduler, which is therefore shut down last.
Runtime::~Runtime() {
    TearDownScene();
    m_sceneRoot.reset();
    m_scheduler->Shutdown();
}

Runtime::CallbackScope::~CallbackScope() {
    // Inside a frame the work is left to the last part of Step, even when the depth falls to zero.
    if (--m_runtime.m_deferDepth == 0 && !m_runtime.m_inFrame) m_runtime.ProcessPendingWork();
}

void Runtime::ReportException(const char* what, const Component* component, const char* message) {
    std::string text = std::string("Exception in ") + what;
    if (component && component->m_object) text += " of '" + component->m_object->name() + "'";
    m_log.Error(text + ": " + message);
}

// ---------------------------------------------------------------- the frame

void Runtime::Step() {
    if (m_inFrame) {
        m_log.Error("Runtime::Step called inside a frame; ignored");
        return;
    }
    m_inFrame = true;

    // 1. time and input
    const double now = m_clock->Now();
    // The first frame has no earlier reading to compare with, so its delta is 0.
    double raw = m_firstFrame ? 0.0 : now - m_lastClock;
    // Catches a clock that ran backwards, and NaN as well, since NaN > 0 is false.
    if (!(raw > 0)) raw = 0;
    m_lastClock = now;
    m_firstFrame = false;
    // The limit applies before the scale: with a maximum of 0.25 and a timeScale of 2, a stall of
    // 3 seconds gives an unscaled delta of 0.25 and a scaled one of 0.5.
    const double dt = std::min(raw, static_cast<double>(m_time.maximumDeltaTime));
    const double scale = m_time.timeScale > 0 ? m_time.timeScale : 0.0;
    const double scaled = dt * scale;
    m_time.unscaledDeltaTime = static_cast<float>(dt);
    m_time.unscaledTime += dt;
    m_time.deltaTime = static_cast<float>(scaled);
    m_time.time += scaled;
    ++m_time.frameCount;
    m_time.realtimeSinceStartup = now - m_startClock;
    m_input->BeginFrame();

    // 2. Start
    if (!m_startQueue.empty()) RunStarts();

    // 3. fixed steps
    m_fixedAccumulator += scaled;
    const float fixed = m_time.fixedDeltaTime;
    if (fixed > 0) {
        // Inside FixedUpdate deltaTime reads as the fixed step; the frame's own value is put back
        // afterwards for Update and animation.
        const float frameDelta = m_time.deltaTime;
        int steps = 0;
        // The small margin keeps a rounding error from costing a step. With a step of 0.02 and
        // 0.05 saved up, two steps run and 0.01 is carried into the next frame.
        while (m_fixedAccumulator + 1e-9 >= fixed) {
            m_fixedAccumulator -= fixed;
            m_time.deltaTime = fixed;
            RunPhase<Phase::FixedUpdate>();
            // Bounds the work of one frame when the fixed step is tiny; the backlog is dropped, or
            // it would weigh on the next frame too.
            if (++steps >= 1000) {
                m_fixedAccumulator = 0;
                break;
            }
        }
        m_time.deltaTime = frameDelta;
    } else {
        // Nothing is saved up while fixed steps are off, so turning them on later does not release
        // a burst of them.
        m_fixedAccumulator = 0;
    }

    // 4. Update
    RunPhase<Phase::Update>();
    // 5. tasks and delayed calls
    m_scheduler->RunTaskPhase();
    // 6. animation
    RunAnimationPhase(m_time.deltaTime, m_time.unscaledDeltaTime);
    // 7. LateUpdate
    RunPhase<Phase::LateUpdate>();
    // 8. end of frame
    m_scheduler->RunEndOfFramePhase();
    // 9. network
    RunNetworkPhase();
    // 10. destruction and scene loads
    ProcessPendingWork();

    // Cleared only after the pending work, so a Step called from a destruction callback is still
    // refused.
    m_inFrame = false;
}

// Sets m_passReady, without which RunPhase passes a component over, so no Update comes before
// Start. An entry skipped because its component was disabled meanwhile leaves m_started false, and
// SyncComponent queues it again at the next enabling. What is still queued after 8 rounds waits
// for the next frame, so Starts that keep making components cannot hold up this one forever.
void Runtime::RunStarts() {
    // Components made by a Start are started in the same pass, before any Update.
    for (int round = 0; round < 8 && !m_startQueue.empty(); ++round) {
        m_startScratch.clear();
        // Empties the queue before the callbacks run, so new entries land in m_startQueue and not
        // in the vector being walked.
        m_startScratch.swap(m_startQueue);
        for (Component* c : m_startScratch) {
            c->m_startQueued = false;
            if (c->m_started || !c->m_enabledCalled || c->m_destroyPending) continue;
            // Set before the callback, so a Start that throws is not run again, and disabling and
            // enabling within it queues no second one.
            c->m_started = true;
            c->m_passReady = true;
            Guarded("Start", c, [c] { c->Start(); });
        }
        m_startScratch.clear();
    }
}

// Appends in visiting order, which is the scene order the lists rely on. An inactive object hides
// its whole subtree, and m_passComponentsBelow lets branches without any per-frame component be
// skipped, so that count has to be kept right whenever components or children come and go. A
// component with several phases lands in several lists.
void Runtime::CollectPassComponents(SceneObject& top, std::vector<Component*>& fixedUpdate,
                                    std::vector<Component*>& update, std::vector<Component*>& lateUpdate) {
    top.VisitSubtree(m_walkStack, [&](SceneObject& o) {
        if (!o.m_activeInHierarchy || o.m_passComponentsBelow == 0) return false;
        for (auto& c : o.m_components) {
            if (c->m_passes.fixedUpdate) fixedUpdate.push_back(c.get());
            if (c->m_passes.update) update.push_back(c.get());
            if (c->m_passes.lateUpdate) lateUpdate.push_back(c.get());
        }
        return true;
    });
}

void Runtime::RebuildUpdateList() {
    m_fixedUpdateList.clear();
    m_updateList.clear();
    m_lateUpdateList.clear();
    CollectPassComponents(*m_sceneRoot, m_fixedUpdateList, m_updateList, m_lateUpdateList);
    m_updateListDirty = false;
    m_changedRoots.clear();
}

// Notes a subtree for the next phase to patch in. While a full rebuild is due, single roots add
// nothing, and one root more than kMaxChangedRoots switches to that rebuild. Only the latest entry
// is checked for a repeat, which is cheap and catches runs of changes to one object;
// RefreshPassLists drops the other duplicates.
void Runtime::MarkTreeChanged(SceneObject& root) {
    if (m_updateListDirty) return;
    if (!m_changedRoots.empty() && m_changedRoots.back() == &root) return;
    if (m_changedRoots.size() == kMaxChangedRoots) {
        m_updateListDirty = true;
        m_changedRoots.clear();
        return;
    }
    m_changedRoots.push_back(&root);
}

// Patches the lists by taking out each changed subtree and inserting it afresh. If A and its
// descendant B are both marked, only A is inserted and brings B's components along; inserting B as
// well would list them twice.
void Runtime::RefreshPassLists() {
    // The changed roots, each once, are marked: one climb from an object tells
    // whether it lies in a changed subtree.
    std::sort(m_changedRoots.begin(), m_changedRoots.end());
    // The order by address serves only to bring duplicates together; InsertPassSubtree finds the
    // scene order itself.
    m_changedRoots.erase(std::unique(m_changedRoots.begin(), m_changedRoots.end()), m_changedRoots.end());
    for (SceneObject* root : m_changedRoots) root->m_passSubtreeChanged = true;
    // Without includingItself the climb starts at the parent, so a root does not count as nested
    // in itself.
    const auto changed = [](const SceneObject* o, bool includingItself) {
        for (o = includingItself ? o : o->m_parent; o; o = o->m_parent)
            if (o->m_passSubtreeChanged) return true;
        return false;
    };
    // The changed subtrees leave the lists first, so what stays is in scene order.
    for (std::vector<Component*>* list : {&m_fixedUpdateList, &m_updateList, &m_lateUpdateList})
        std::erase_if(*list, [&changed](const Component* c) { return changed(c->m_object, true); });
    // Then each changed subtree that lies in no other comes back as it now is.
    for (SceneObject* root : m_changedRoots)
        if (!changed(root, false)) InsertPassSubtree(*root);
    // The flags stay up until the last insertion, because the nesting test of each root reads
    // those of the others.
    for (SceneObject* root : m_changedRoots) root->m_passSubtreeChanged = false;
    m_changedRoots.clear();
}

// Puts one subtree back as a single block per list. The lists must be in scene order and hold
// nothing of this subtree, since the place is found by binary search.
void Runtime::InsertPassSubtree(SceneObject& root) {
    m_fixedScratch.clear();
    m_updateScratch.clear();
    m_lateScratch.clear();
    CollectPassComponents(root, m_fixedScratch, m_updateScratch, m_lateScratch);
    // The path from the root up to the scene root, made once for every comparison.
    m_rootPath.clear();
    for (const SceneObject* o = &root; o; o = o->m_parent) m_rootPath.push_back(o);
    const auto insert = [this](std::vector<Component*>& list, const std::vector<Component*>& block) {
        if (block.empty()) return;
        // Entries that precede the root form the front part of the list, so about 10 comparisons
        // place a block among 1000 components.
        auto at = std::partition_point(list.begin(), list.end(),
                                       [this](const Component* c) { return PrecedesInsertedRoot(*c->m_object); });
        list.insert(at, block.begin(), block.end());
    };
    insert(m_fixedUpdateList, m_fixedScratch);
    insert(m_updateList, m_updateScratch);
    insert(m_lateUpdateList, m_lateScratch);
}

// Tells whether a comes before the inserted root when parents precede their children and siblings
// keep their order. It reads m_rootPath as InsertPassSubtree left it. For the paths S/A/B and
// S/A/C the walk parts at B and C, and the one found first among A's children decides.
bool Runtime::PrecedesInsertedRoot(const SceneObject& a) {
    m_objectPath.clear();
    for (const SceneObject* o = &a; o; o = o->m_parent) m_objectPath.push_back(o);
    // Down from the scene root to where the two paths part.
    auto objectSide = m_objectPath.rbegin();
    auto rootSide = m_rootPath.rbegin();
    // Both paths are stored from the bottom up and share the scene root, so they are read
    // backwards, and the object where they part has a parent.
    while (objectSide != m_objectPath.rend() && rootSide != m_rootPath.rend() && *objectSide == *rootSide) {
        ++objectSide;
        ++rootSide;
    }
    if (objectSide == m_objectPath.rend()) return rootSide != m_rootPath.rend();  // a lies above the root
    if (rootSide == m_rootPath.rend()) return false;                       // the root lies above a
    // The sibling met first in their parent's children comes first.
    for (const SceneObject* sibling : (*objectSide)->m_parent->m_childView) {
        if (sibling == *objectSide) return true;
        if (sibling == *rootSide) return false;
    }
    return false;
}

// Works at once instead of marking the tree, because the component is about to be freed and its
// pointer must not linger in a list.
void Runtime::ForgetPassComponent(const Component& component) {
    if (!component.m_passes.any()) return;
    for (std::vector<Component*>* list : {&m_fixedUpdateList, &m_updateList, &m_lateUpdateList})
        std::erase(*list, &component);
}

// Drops both kinds of pointer into a subtree about to be freed: list entries and changed roots.
// The roots are searched even when the subtree has no per-frame components, since such an object
// can have been marked as changed too.
void Runtime::ForgetPassSubtree(const SceneObject& root) {
    const auto inside = [&root](const SceneObject& o) { return &o == &root || root.IsAncestorOf(o); };
    if (root.m_passComponentsBelow > 0)
        for (std::vector<Component*>* list : {&m_fixedUpdateList, &m_updateList, &m_lateUpdateList})
            std::erase_if(*list, [&inside](const Component* c) { return inside(*c->m_object); });
    std::erase_if(m_changedRoots, [&inside](const SceneObject* changed) { return inside(*changed); });
}

// Brings the lists up to date, then calls one callback on each ready component. Tree changes made
// by a callback are only noted by MarkTreeChanged, so new components join from the next phase on.
template <Runtime::Phase phase>
void Runtime::RunPhase() {
    if (m_updateListDirty) RebuildUpdateList();
    else if (!m_changedRoots.empty()) RefreshPassLists();
    // The lists change only between phases; destruction waits for the frame's
    // end, so every pointer in them stays valid during the phase, and so does
    // the list's own storage.
    const std::vector<Component*>& list = phase == Phase::FixedUpdate ? m_fixedUpdateList
                                          : phase == Phase::Update    ? m_updateList
                                                                      : m_lateUpdateList;
    Component* const* const end = list.data() + list.size();
    for (Component* const* at = list.data(); at != end; ++at) {
        Component* c = *at;
        // A component disabled earlier in the same pass is still listed, but SyncComponent has
        // cleared its m_passReady.
        if (!c->m_passReady || c->m_destroyPending) continue;
        if constexpr (phase == Phase::FixedUpdate) Guarded("FixedUpdate", c, [c] { c->FixedUpdate(); });
        else if constexpr (phase == Phase::Update) Guarded("Update", c, [c] { c->Update(); });
        else Guarded("LateUpdate", c, [c] { c->LateUpdate(); });
    }
}

void Runtime::RunAnimationPhase(float scaledDelta, float unscaledDelta) {
    m_animationSystems.Run([&](auto& step) {
        Guarded("animation system", nullptr, [&] { step(scaledDelta, unscaledDelta); });
    });
    if (!m_animators.empty()) {
        m_iteratingAnimators = true;
        // The count is taken beforehand, so an animator added during the loop waits for the next
        // frame; indexing stays valid when the vector grows.
        const std::size_t count = m_animators.size();
        for (std::size_t i = 0; i < count; ++i) {
            Animator* a = m_animators[i];
            if (!a || !a->isActiveAndEnabled() || a->isBeingDestroyed()) continue;
            float delta = a->unscaledTime ? unscaledDelta : scaledDelta;
            Guarded("Animator", a, [a, delta] { a->Advance(delta); });
        }
        m_iteratingAnimators = false;
        // Removals during the loop only emptied their slots, as erasing would shift the later
        // animators and skip one. The gaps are closed here.
        if (m_animatorRemovedWhileIterating) {
            m_animatorRemovedWhileIterating = false;
            std::erase(m_animators, nullptr);
        }
    }
}

void Runtime::RunNetworkPhase() {
    m_networkPollers.Run([&](auto& poll) { Guarded("network poller", nullptr, [&] { poll(); }); });
}

// ---------------------------------------------------------------- registrations

int Runtime::AddAnimationSystem(std::function<void(float, float)> step) {
    // Animation systems and network pollers draw from one counter, so an id is never shared
    // between the two.
    return m_animationSystems.Add(m_nextSystemId++, std::move(step));
}

void Runtime::RemoveAnimationSystem(int id) { m_animationSystems.Remove(id); }

int Runtime::AddNetworkPoller(std::function<void()> poll) {
    return m_networkPollers.Add(m_nextSystemId++, std::move(poll));
}

void Runtime::RemoveNetworkPoller(int id) { m_networkPollers.Remove(id); }

void Runtime::AddCamera(Camera* camera) {
    if (std::find(m_cameras.begin(), m_cameras.end(), camera) == m_cameras.end()) m_cameras.push_back(camera);
}

void Runtime::RemoveCamera(Camera* camera) { std::erase(m_cameras, camera); }

void Runtime::AddAnimator(Animator* animator) {
    if (std::find(m_animators.begin(), m_animators.end(), animator) == m_animators.end()) m_animators.push_back(animator);
}

void Runtime::RemoveAnimator(Animator* animator) {
    if (m_iteratingAnimators) {
        std::replace(m_animators.begin(), m_animators.end(), animator, static_cast<Animator*>(nullptr));
        m_animatorRemovedWhileIterating = true;
    } else {
        std::erase(m_animators, animator);
    }
}

// Loads the table at the first request and keeps it. It is created before the load, so a missing
// asset leaves an empty table, and the attempt and its warning are not repeated at each call.
ClipTimings& Runtime::clipTimings() {
    if (!m_clipTimings) {
        m_clipTimings = std::make_unique<ClipTimings>();
        if (auto text = m_resources->LoadText("ClipTimings"))
            m_clipTimings->Parse(*text, &m_log);
        else
            m_log.Warning("Clip timings asset \"ClipTimings\" not found; every clip lasts 1 s without events");
    }
    return *m_clipTimings;
}

// ---------------------------------------------------------------- scene queries

SceneObject* Runtime::FindActive(std::string_view name) {
    SceneObject* found = nullptr;
    std::vector<SceneObject*> stack;
    m_sceneRoot->VisitSubtree(stack, [&](SceneObject& o) {
        // Once something is found the remaining objects are turned away, so the first match in
        // visiting order wins. An inactive object ends its branch.
        if (found || !o.m_activeInHierarchy) return false;
        if (&o != m_sceneRoot.get() && o.m_name == name) found = &o;
        return !found;
    });
    return found;
}

void Runtime::SetApplicationPaused(bool paused) {
    m_application->SetPaused(paused);
    // Held through the loop, so that a destruction requested by a callback waits until the
    // pointers gathered below are no longer used.
    CallbackScope scope(*this);
    std::vector<Component*> all;
    m_sceneRoot->Walk([&all](SceneObject& o) {
        for (auto& c : o.components()) all.push_back(c.get());
    });
    for (Component* c : all)
        if (!c->m_destroyed) Guarded("OnApplicationPause", c, [c, paused] { c->OnApplicationPause(paused); });
}

// ---------------------------------------------------------------- life cycle

void Runtime::QueueStart(Component& c) {
    // The flag saves a search and stays set until RunStarts takes the entry, so toggling a
    // component before its Start adds no second one.
    if (c.m_startQueued) return;
    c.m_startQueued = true;
    m_startQueue.push_back(&c);
}

// Brings a component in line with its state: wanted is what should hold now, m_enabledCalled what
// the component was last told. It acts only on a difference, so it may be called after any change,
// and OnEnable and OnDisable alternate.
void Runtime::SyncComponent(Component& c) {
    const bool wanted = c.m_awoken && !c.m_destroyed && c.m_enabled && c.m_object->m_activeInHierarchy;
    if (wanted && !c.m_enabledCalled) {
        // The flags change before the callback, so a callback that toggles the component again
        // meets an up-to-date state here.
        c.m_enabledCalled = true;
        // A component that has started before rejoins the phases at once; a new one waits for
        // RunStarts.
        c.m_passReady = c.m_started;
        if (!c.m_started) QueueStart(c);
        Guarded("OnEnable", &c, [&c] { c.OnEnable(); });
    } else if (!wanted && c.m_enabledCalled) {
        c.m_enabledCalled = false;
        c.m_passReady = false;
        m_scheduler->ReleaseComponent(c);
        Guarded("OnDisable", &c, [&c] { c.OnDisable(); });
    }
}

void Runtime::RequestDestruction() {
    m_destructionRequested = true;
    if (!destructionDeferred()) ProcessPendingWork();
}

// Takes turns between destruction and scene loads until neither is left, because the callbacks of
// one may ask for the other. m_processingPending turns nested calls away, and the raised
// m_deferDepth keeps scopes that close inside from reaching zero. After 64 rounds the rest waits
// for a later call.
void Runtime::ProcessPendingWork() {
    if (m_processingPending) return;
    m_processingPending = true;
    ++m_deferDepth;
    for (int round = 0; round < 64; ++round) {
        bool any = false;
        if (m_destructionRequested) {
            FlushDestroyed();
            any = true;
        }
        if (m_scenes->pendingLoad()) {
            Guarded("scene load", nullptr, [this] { m_scenes->RunPendingLoad(); });
            any = true;
        }
        if (!any) break;
    }
    --m_deferDepth;
    m_processingPending = false;
}

void Runtime::FlushDestroyed() {
    // Cleared before any callback, so a request made during this flush sets it again and earns
    // another round.
    m_destructionRequested = false;
    // The top-most dying objects, and the dying components of living objects.
    std::vector<SceneObject*> objects;
    std::vector<Component*> components;
    std::vector<SceneObject*> stack;
    m_sceneRoot->VisitSubtree(stack, [&](SceneObject& o) {
        // The descent stops at a dying object, since destroying it takes everything below along.
        if (o.m_destroyPending) {
            objects.push_back(&o);
            return false;
        }
        for (auto& c : o.m_components)
            if (c->m_destroyPending) components.push_back(c.get());
        return true;
    });
    if (objects.empty() && components.empty()) return;
    for (Component* c : components) {
        FinalizeComponent(*c);
        auto& list = c->m_object->m_components;
        // Searched only after the callbacks, which may have added components and moved the list's
        // storage.
        auto it = std::find_if(list.begin(), list.end(), [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        if (it == list.end()) continue;
        // Ownership is moved out first, so the component has left its object's list by the time
        // its destructor runs, yet can still be asked about its passes.
        std::unique_ptr<Component> dying = std::move(*it);
        list.erase(it);
        if (dying->m_passes.any()) c->m_object->CountPassComponents(-1);
        ForgetPassComponent(*dying);
        dying.reset();
    }
    for (SceneObject* o : objects) DestroyObjectNow(*o);
}

// Runs the last callbacks once and leaves freeing the memory to the caller. Setting m_destroyed
// before SyncComponent makes the component unwanted there, which brings the OnDisable, and it
// stops a second run. OnDestroy reaches only components that were awoken.
void Runtime::FinalizeComponent(Component& c) {
    if (c.m_destroyed) return;
    c.m_destroyPending = true;
    c.m_destroyed = true;
    SyncComponent(c);  // OnDisable when it was enabled
    m_scheduler->ReleaseComponent(c);
    if (c.m_awoken) Guarded("OnDestroy", &c, [&c] { c.OnDestroy(); });
    // The release before OnDestroy covers what OnDisable scheduled, this one what OnDestroy did.
    m_scheduler->ReleaseComponent(c);
    // A queued entry would leave RunStarts with a pointer to a freed component.
    std::erase(m_startQueue, &c);
}

// Destroys a subtree in two stages: first the callbacks, while every object in it still exists,
// then the unlinking and freeing. The object must have a parent, so the scene root cannot be
// passed.
void Runtime::DestroyObjectNow(SceneObject& object) {
    // Callbacks for every component below, again for any made meanwhile.
    for (int round = 0; round < 8; ++round) {
        std::vector<Component*> living;
        std::vector<SceneObject*> stack;
        object.VisitSubtree(stack, [&living](SceneObject& o) {
            o.m_destroyPending = true;
            for (auto& c : o.m_components)
                if (!c->m_destroyed) living.push_back(c.get());
            return true;
        });
        if (living.empty()) break;
        for (Component* c : living) FinalizeComponent(*c);
    }
    SceneObject* parent = object.m_parent;
    auto it = std::find_if(parent->m_children.begin(), parent->m_children.end(),
                           [&object](const std::unique_ptr<SceneObject>& p) { return p.get() == &object; });
    if (it == parent->m_children.end()) return;
    ForgetPassSubtree(object);
    std::unique_ptr<SceneObject> dying = std::move(*it);
    parent->m_children.erase(it);
    std::erase(parent->m_childView, &object);
    // Takes the subtree's whole share off the parent's count: a branch with 3 per-frame components
    // passes -3.
    parent->CountPassComponents(-object.m_passComponentsBelow);
    dying.reset();
}

// Marks the root's own components, destroys the top-level objects and lets the closing scope carry
// it out. Callbacks may create new objects, so it repeats until a round finds nothing, 16 times at
// most.
void Runtime::TearDownScene() {
    // A frame still marked as open would keep the scope's end from processing anything.
    m_inFrame = false;
    for (int round = 0; round < 16; ++round) {
        bool any = false;
        {
            CallbackScope scope(*this);
            for (auto& c : m_sceneRoot->m_components) {
                if (!c->m_destroyPending) {
                    c->m_destroyPending = true;
                    any = true;
                }
            }
            std::vector<SceneObject*> tops = m_sceneRoot->m_childView;
            for (SceneObject* top : tops) {
                top->Destroy();
                any = true;
            }
            if (any) m_destructionRequested = true;
        }  // the scope's end carries the destruction out
        if (!any) break;
    }
}

// Hands out scratch lists from a pool used like a stack, so nested walks get separate ones. They
// sit behind unique_ptr, which keeps a reference valid when the pool grows. The count doubles as
// the next index, so leases have to end in reverse order.
std::vector<SceneObject*>& Runtime::LeaseWalkList() {
    if (m_walkListsInUse == m_walkLists.size()) m_walkLists.push_back(std::make_unique<std::vector<SceneObject*>>());
    std::vector<SceneObject*>& list = *m_walkLists[m_walkListsInUse++];
    list.clear();
    return list;
}

}  // namespace engine
