#pragma once
// Components of feature classes that are built at the same time as the lobby
// (the hero slot, the star row): while such a class is only declared, nothing
// is found and nothing is added, and the callers treat the element as absent.
// Once the class exists, the same calls find and add it.
//
// Only a class that is merely declared is treated as absent; a defined class
// is always used directly, so nothing is skipped once it exists.  A defined
// class must be a component, or the build fails.

#include <type_traits>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "ui/Vesk_IDManager.h"

namespace game {

class BuiltComponents {
public:
    BuiltComponents() = delete;

    // Whether the class is defined in this build.
    template <class T>
    static constexpr bool IsBuilt() {
        if constexpr (requires { sizeof(T); }) {
            static_assert(std::is_base_of_v<engine::Component, T>, "built class is not a component");
            return true;
        } else {
            return false;
        }
    }

    // The component of that class on the element registered under the id.
    template <class T>
    static T* FindInID(const Vesk_IDManager& ids, int id) {
        if constexpr (IsBuilt<T>()) return ids.FindInID<T>(id);
        else return nullptr;
    }

    // Adds a component of that class to the object.
    template <class T>
    static T* Add(engine::SceneObject& object) {
        if constexpr (IsBuilt<T>()) return object.AddComponent<T>();
        else return nullptr;
    }
};

}  // namespace game
