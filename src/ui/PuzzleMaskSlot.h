#pragma once
// A highlight mask for tutorials: a centre sprite framed by four border
// sprites.  SetMask shows a sprite in the centre, fits the borders around it
// and moves the mask.

#include <string>

#include "engine/Component.h"

namespace widgets {
class Sprite;
}

namespace game {

class PuzzleMaskSlot : public engine::Component {
public:
    widgets::Sprite* m_c = nullptr;
    widgets::Sprite* m_l = nullptr;
    widgets::Sprite* m_r = nullptr;
    widgets::Sprite* m_t = nullptr;
    widgets::Sprite* m_b = nullptr;

    // The centre shows the sprite at its own pixel size; the right border moves
    // to the centre's width, the top and bottom borders take that width and the
    // bottom border moves down by the centre's height (the left border stays);
    // then the mask moves to (x, y, 0).
    void SetMask(std::string _SpriteName, int _x, int _y);
};

}  // namespace game
