/*
 * Looks up and stores a material's colours by property name.
 */
#include "engine/Material.h"

namespace engine {

Color Material::GetColor(std::string_view property) const {
    auto it = m_colors.find(property);
    // Reading a missing property does not add it, so HasColor stays false.
    return it == m_colors.end() ? Color::White() : it->second;
}

void Material::SetColor(std::string_view property, const Color& color) {
    // Searched by string_view; a std::string is built only for a new name.
    auto it = m_colors.find(property);
    if (it == m_colors.end())
        m_colors.emplace(std::string(property), color);
    else
        it->second = color;
}

bool Material::HasColor(std::string_view property) const { return m_colors.find(property) != m_colors.end(); }

}  // namespace engine
