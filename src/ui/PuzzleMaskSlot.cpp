/*
 * Fits a tutorial mask around a sprite, with the centre's size setting the borders.
 */
#include "ui/PuzzleMaskSlot.h"

#include <utility>

#include "engine/SceneObject.h"
#include "widgets/Sprite.h"

namespace game {

void PuzzleMaskSlot::SetMask(std::string _SpriteName, int _x, int _y) {
    if (m_c != nullptr) {
        m_c->SetSpriteName(std::move(_SpriteName));
        // Has to come before the size is read, since the borders follow the new sprite: at 120 x
        // 80 the right border goes to x 120 and the bottom one to y -80.
        m_c->MakePixelPerfect();
        const int width = m_c->width();
        const int height = m_c->height();
        if (m_r != nullptr) m_r->gameObject().transform().localPosition.x = static_cast<float>(width);
        if (m_t != nullptr) m_t->SetWidth(width);
        if (m_b != nullptr) {
            m_b->SetWidth(width);
            m_b->gameObject().transform().localPosition.y = -static_cast<float>(height);
        }
    }
    gameObject().transform().localPosition = engine::Vector3(static_cast<float>(_x), static_cast<float>(_y), 0);
}

}  // namespace game
