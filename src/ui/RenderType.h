#pragma once
// Whether RenderQueueModifier draws its renderers just in front of or just
// behind their UI panel.

namespace game {

enum class RenderType : int {
    FRONT = 0,
    BACK = 1,
};

}  // namespace game
