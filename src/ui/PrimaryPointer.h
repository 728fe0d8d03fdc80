#pragma once
// The primary pointer as the UI helpers read it: the left mouse button or the
// first touch.

namespace engine {
class Input;
struct Vector3;
}  // namespace engine

namespace game {

class PrimaryPointer {
public:
    PrimaryPointer() = delete;

    // Went down in this frame.
    static bool PressedThisFrame(const engine::Input& input);
    // Is down (went down in this frame or earlier and is not released).
    static bool Held(const engine::Input& input);
    // Where it is, in screen pixels.
    static engine::Vector3 Position(const engine::Input& input);
};

}  // namespace game
