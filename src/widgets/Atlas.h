#pragma once
// A sprite atlas: a named sheet of sprites, each with its pixel size.  Atlases
// are built by the scene (or its prefabs) and shared by the sprites that draw
// from them.

#include <string>
#include <string_view>
#include <vector>

namespace widgets {

struct AtlasSprite {
    std::string name;
    int width = 0;
    int height = 0;
};

class Atlas {
public:
    explicit Atlas(std::string name, float pixelSize = 1) : m_name(std::move(name)), m_pixelSize(pixelSize) {}

    const std::string& name() const { return m_name; }
    float pixelSize() const { return m_pixelSize; }

    // Adds a sprite, or replaces the size of one with the same name.
    void AddSprite(std::string name, int width, int height);
    // The sprite of that name, or null.
    const AtlasSprite* GetSprite(std::string_view name) const;
    // The names of all sprites, in the order they were added.
    std::vector<std::string> GetListOfSprites() const;
    const std::vector<AtlasSprite>& sprites() const { return m_sprites; }

private:
    std::string m_name;
    float m_pixelSize;
    std::vector<AtlasSprite> m_sprites;
};

}  // namespace widgets
