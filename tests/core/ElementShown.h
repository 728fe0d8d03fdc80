#pragma once
// Test support: whether the UI element registered under an id is shown.

#include "core/Main.h"
#include "ui/Vesk_IDManager.h"

namespace game {

inline bool ElementShown(int id) {
    engine::SceneObject* object = Main::m_Vesk_IDManager ? Main::m_Vesk_IDManager->FindObjectInID(id) : nullptr;
    return object != nullptr && object->activeInHierarchy();
}

}  // namespace game
