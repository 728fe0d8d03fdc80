#pragma once
// A node of the scene: name, active flag, transform, layer, ordered children and
// the components it owns.  Objects are created through their parent (or the
// runtime's scene root) and owned by it; pointers to them stay valid until the
// object is destroyed.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Message.h"

namespace engine {

class Runtime;
class SceneObjectPose;

struct Transform {
    Vector3 localPosition;
    Vector3 localEulerAngles;  // degrees
    Vector3 localScale = Vector3::One();
};

class SceneObject {
public:
    SceneObject(Runtime& runtime, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    Runtime& runtime() const { return *m_runtime; }

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // Activation: SetActive changes the object's own flag; it is active in the
    // hierarchy when it and all its parents are.  Enabling and disabling runs
    // OnEnable/OnDisable on the components below and ends their tasks.
    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy.
    SceneObject* parent() const { return m_parent; }
    const std::vector<SceneObject*>& children() const { return m_childView; }
    SceneObject* CreateChild(std::string name);
    // Moves this object under another parent (nullptr: the scene root), keeping its local pose.
    void SetParent(SceneObject* parent);
    // The direct child of that name, or a path "a/b/c" of children.
    SceneObject* Find(std::string_view path) const;
    // Depth first, this object before its children, in child order.
    void Walk(const std::function<void(SceneObject&)>& visit, bool includeInactive = true);
    // Whether the object lies somewhere below this one.
    bool IsAncestorOf(const SceneObject& other) const;

    // Transform; the world position composes the parents' position, rotation and scale.
    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    Vector3 worldPosition() const;
    void SetWorldPosition(const Vector3& world);
    // The same, with the parent's pose kept by the caller between calls (an
    // object placed again and again under the same parent).
    void SetWorldPosition(const Vector3& world, SceneObjectPose& parentPose);
    // The product of the scales of this object and its parents (rotation ignored).
    Vector3 lossyScale() const;
    // A point or direction of this object's local space in world space, and back.
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;
    // Turns the object so that its local +z points at a world point, upright in
    // its parent's space (no roll); a point at the object's own position changes nothing.
    void LookAt(const Vector3& worldPoint);
    // The same for the way to that point in the parent's space (the world's for the scene root).
    void LookAlong(const Vector3& directionInParent);

    const std::string& layer() const { return m_layer; }
    void SetLayer(std::string layer) { m_layer = std::move(layer); }
    void SetLayerRecursively(const std::string& layer);

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        static_cast<Component*>(raw)->m_passes = Component::PassesOf<T>();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        WalkUntil([&](SceneObject& o) { return (found = o.GetComponent<T>()) != nullptr; }, includeInactive);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        Walk([&](SceneObject& o) {
                 for (auto& c : o.m_components)
                     if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
             },
             includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }
    void RemoveComponent(Component* component);

    // Messages by method name to this object's components (SendMessage) or to
    // every object of the subtree, inactive ones included (BroadcastMessage).
    // Returns whether some component answered.
    bool SendMessage(std::string_view method, const MessageArg& arg = {});
    void BroadcastMessage(std::string_view method, const MessageArg& arg = {});

    // Destroys this object with its children and components at the end of the
    // current frame (at once when no frame is running).  DestroyChildren likewise.
    void Destroy();
    void DestroyChildren();
    bool isDestroyed() const { return m_destroyPending; }

    // Kept across single-mode scene loads.
    void DontDestroyOnLoad() { m_surviveLoad = true; }
    bool survivesLoad() const { return m_surviveLoad; }

    // The prefab builder that made this object, if any (Instantiate runs it again).
    const std::string& prefabName() const { return m_prefabName; }
    void SetPrefabName(std::string name) { m_prefabName = std::move(name); }

private:
    friend class Runtime;
    void Attach(std::unique_ptr<Component> component);
    bool WalkUntil(const std::function<bool(SceneObject&)>& visit, bool includeInactive);
    bool DeliverMessage(std::string_view method, const MessageArg& arg);
    // Recomputes activeInHierarchy below this object and delivers OnEnable/OnDisable.
    void RefreshActivation();
    // Whether a component of this object takes part in a frame pass (is in the runtime's pass lists).
    bool HasPassComponent() const;
    // Counts components that take a frame pass on this object and every object above it.
    void CountPassComponents(int change);
    void MarkDestroyPending();
    // Depth first, parents before children, in child order; `visit` returns whether
    // to go below the object.  `stack` is scratch space (kept to spare allocations).
    template <class Visit>
    void VisitSubtree(std::vector<SceneObject*>& stack, Visit&& visit) {
        stack.clear();
        stack.push_back(this);
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            if (!visit(*o)) continue;
            for (auto it = o->m_childView.rbegin(); it != o->m_childView.rend(); ++it) stack.push_back(*it);
        }
    }

    Runtime* m_runtime;
    std::string m_name;
    bool m_activeSelf = true;
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<SceneObject*> m_childView;
    std::vector<std::unique_ptr<Component>> m_components;
    Transform m_transform;
    std::string m_layer = "Default";
    std::string m_prefabName;
    bool m_surviveLoad = false;
    bool m_destroyPending = false;
    bool m_activeInHierarchy = true;  // kept up to date by RefreshActivation
    // The components that take a frame pass on this object and below it, active
    // or not: the pass lists' walk leaves out a subtree that has none.
    int m_passComponentsBelow = 0;
    bool m_passSubtreeChanged = false;  // marks a changed root while the runtime refreshes its pass lists
};

}  // namespace engine
