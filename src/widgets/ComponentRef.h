#pragma once
// A weak reference to a component: get() gives it while its object lives and
// null once the object has been destroyed.

#include "engine/SceneObject.h"
#include "widgets/ObjectRef.h"

namespace widgets {

template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* component)  // NOLINT(google-explicit-constructor): assigned from plain pointers
        : m_object(component != nullptr ? &component->gameObject() : nullptr), m_component(component) {}

    T* get() const { return m_object.get() != nullptr ? m_component : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    ObjectRef m_object;
    T* m_component = nullptr;
};

}  // namespace widgets
