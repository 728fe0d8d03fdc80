#pragma once
// The persistent singleton rule of the base scene scripts (ConstantObj,
// SceneController, SoundManager): the first copy made in a runtime becomes the
// live instance and survives scene loads; a copy made while an instance is
// alive destroys its whole object at once and does nothing else.
//
// The live instance is found through the runtime's scene rather than a static
// field, so two runtimes (or two tests) never see each other's instance.

#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace game {

template <class T>
class PersistentSingleton {
public:
    // The live instance of the runtime, or null.
    static T* Instance(engine::Runtime& runtime) {
        T* found = nullptr;
        runtime.sceneRoot().Walk(
            [&](engine::SceneObject& object) {
                if (found != nullptr || object.isDestroyed()) return;
                for (auto& component : object.components()) {
                    auto* candidate = dynamic_cast<T*>(component.get());
                    if (candidate != nullptr && static_cast<const PersistentSingleton*>(candidate)->m_isInstance &&
                        !candidate->isBeingDestroyed()) {
                        found = candidate;
                        return;
                    }
                }
            },
            true);
        return found;
    }

    bool isInstance() const { return m_isInstance && !self().isBeingDestroyed(); }

protected:
    // Applies the rule at creation; true when this copy became the live instance.
    bool ClaimInstance() {
        T& me = self();
        if (Instance(me.runtime()) != nullptr) {
            me.gameObject().Destroy();
            return false;
        }
        m_isInstance = true;
        me.gameObject().DontDestroyOnLoad();
        return true;
    }

private:
    T& self() { return static_cast<T&>(*this); }
    const T& self() const { return static_cast<const T&>(*this); }

    bool m_isInstance = false;
};

}  // namespace game
