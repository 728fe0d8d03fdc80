#pragma once
// A weak reference to a scene object: get() gives the object while it lives
// and null once it has been destroyed.  Widgets keep their targets (click
// receivers, tweened objects, pooled rows) through it, so a destroyed target
// is skipped instead of being touched.

#include <memory>

namespace engine {
class SceneObject;
}

namespace widgets {

class ObjectRef {
public:
    ObjectRef() = default;
    // Implicit on purpose: fields of this type are assigned plain object pointers.
    ObjectRef(engine::SceneObject* object);  // NOLINT(google-explicit-constructor)

    engine::SceneObject* get() const { return m_token.expired() ? nullptr : m_object; }
    engine::SceneObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // True for the same living object (a destroyed one equals nothing).
    bool Is(const engine::SceneObject* object) const { return object != nullptr && get() == object; }

private:
    engine::SceneObject* m_object = nullptr;
    std::weak_ptr<void> m_token;
};

}  // namespace widgets
