/*
 * Builds scene objects in layers: Element makes the child with its id, PlainPanel adds a panel and
 * switches the object off, and AnimatedPanel puts the panel manager on top.
 */
#include "core/WindowWidgets.h"

#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Panel.h"

namespace game {

engine::SceneObject* WindowWidgets::Element(engine::SceneObject& parent, const char* name, int id) {
    engine::SceneObject* object = parent.CreateChild(name);
    object->AddComponent<Vesk_ID>(id);
    return object;
}

engine::SceneObject* WindowWidgets::PlainPanel(engine::SceneObject& parent, const char* name, int id) {
    engine::SceneObject* panel = Element(parent, name, id);
    panel->AddComponent<widgets::Panel>();
    panel->SetActive(false);
    return panel;
}

engine::SceneObject* WindowWidgets::AnimatedPanel(engine::SceneObject& parent, const char* name, int id) {
    engine::SceneObject* panel = PlainPanel(parent, name, id);
    // The object is already inactive when the manager is added.
    panel->AddComponent<Vesk_MyPanelManager>();
    return panel;
}

}  // namespace game
