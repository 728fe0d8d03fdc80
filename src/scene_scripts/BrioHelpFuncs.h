#pragma once
// Static helpers for scenes: text input checks and switching an object
// tree's renderers and box colliders.

#include <optional>
#include <string>

namespace engine {
class SceneObject;
}

namespace game {

class BrioHelpFuncs {
public:
    BrioHelpFuncs() = delete;

    // True when the text is present and not empty.
    static bool IsTextInputValid(const std::optional<std::string>& a_str);
    // The object's renderer (only when a_renderOn) and box collider take
    // a_enable; every descendant's renderer and collider follow it.
    static void EnableGUI(engine::SceneObject* a_object, bool a_enable, bool a_renderOn);
};

}  // namespace game
