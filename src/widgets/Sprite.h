#pragma once
// An atlas sprite: which sprite of which atlas it shows, its tint (the widget
// colour), a fill amount for filled gauges, and its size.  MakePixelPerfect
// sizes it to the sprite's own pixel size.

#include <memory>
#include <string>
#include <string_view>

#include "text/Format.h"

#include "widgets/Atlas.h"
#include "widgets/Widget.h"

namespace widgets {

class Sprite : public Widget {
public:
    const std::shared_ptr<const Atlas>& atlas() const { return m_atlas; }
    void SetAtlas(std::shared_ptr<const Atlas> atlas) { m_atlas = std::move(atlas); }
    // The atlas's name, empty without an atlas.
    std::string atlasName() const { return m_atlas ? m_atlas->name() : std::string(); }

    const std::string& spriteName() const { return m_spriteName; }
    // The name is copied into the sprite's own buffer, which keeps its room.
    void SetSpriteName(std::string_view name) { m_spriteName.assign(name); }
    // A composite-formatted name (text::Format) written into that buffer.
    template <class... Args>
    void SetFormattedSpriteName(std::string_view format, const Args&... args) {
        text::FormatInto(m_spriteName, format, args...);
    }
    // The sprite's entry in the atlas, or null when the atlas lacks it.
    const AtlasSprite* GetAtlasSprite() const;

    // Kept within 0..1; invert fills from the other end.
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    bool invert() const { return m_invert; }
    void SetInvert(bool invert) { m_invert = invert; }

    // Sets the size to the sprite's pixel size times the atlas pixel size; a
    // sprite unknown to its atlas keeps its size.
    void MakePixelPerfect();

private:
    std::shared_ptr<const Atlas> m_atlas;
    std::string m_spriteName;
    float m_fillAmount = 1;
    bool m_invert = false;
};

}  // namespace widgets
