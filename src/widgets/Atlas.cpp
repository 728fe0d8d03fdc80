/*
 * Keeps sprites in a plain vector searched from the front by exact name.
 */
#include "widgets/Atlas.h"

namespace widgets {

void Atlas::AddSprite(std::string name, int width, int height) {
    for (auto& s : m_sprites)
        if (s.name == name) {
            s.width = width;
            s.height = height;
            return;
        }
    // Appending may move the vector's storage, so pointers from earlier GetSprite calls must not
    // be kept across it.
    m_sprites.push_back({std::move(name), width, height});
}

const AtlasSprite* Atlas::GetSprite(std::string_view name) const {
    for (const auto& s : m_sprites)
        if (s.name == name) return &s;
    return nullptr;
}

std::vector<std::string> Atlas::GetListOfSprites() const {
    std::vector<std::string> names;
    names.reserve(m_sprites.size());
    for (const auto& s : m_sprites) names.push_back(s.name);
    return names;
}

}  // namespace widgets
