#pragma once
// The building blocks of the window builders of the sign-in, nickname and
// language windows: scene objects that carry a UI id and the widget the
// window binds under it.  Panels are built hidden; their window shows them.

#include "engine/SceneObject.h"
#include "ui/Vesk_ID.h"

namespace game {

class WindowWidgets {
public:
    WindowWidgets() = delete;

    // A child carrying the UI id only (a page root, a position node).
    static engine::SceneObject* Element(engine::SceneObject& parent, const char* name, int id);
    // A child with the UI id and a widget of type T.
    template <class T>
    static T* Widget(engine::SceneObject& parent, const char* name, int id) {
        return Element(parent, name, id)->AddComponent<T>();
    }
    // A hidden window panel with its animated panel manager (BringIn / Dismiss).
    static engine::SceneObject* AnimatedPanel(engine::SceneObject& parent, const char* name, int id);
    // A hidden window panel that its window shows and hides directly.
    static engine::SceneObject* PlainPanel(engine::SceneObject& parent, const char* name, int id);
};

}  // namespace game
