/*
 * Looks the sprite up by name on each call, so a changed atlas or name needs no cached entry
 * refreshed.
 */
#include "widgets/Sprite.h"

#include <algorithm>
#include <cmath>

namespace widgets {

const AtlasSprite* Sprite::GetAtlasSprite() const {
    return m_atlas ? m_atlas->GetSprite(m_spriteName) : nullptr;
}

void Sprite::SetFillAmount(float amount) {
    m_fillAmount = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
}

void Sprite::MakePixelPerfect() {
    const AtlasSprite* s = GetAtlasSprite();
    if (s == nullptr) return;
    // A non-null entry can only have come from m_atlas, so it needs no check.
    float scale = m_atlas->pixelSize();
    SetDimensions(static_cast<int>(std::lround(s->width * scale)), static_cast<int>(std::lround(s->height * scale)));
}

}  // namespace widgets
