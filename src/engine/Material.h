#pragma once
// A renderer's material as state: name, render queue, colour properties by name
// ("_Color" and others), and the main texture with its offset and scale.

#include <map>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

class Material {
public:
    std::string name;
    int renderQueue = 2000;
    std::string mainTexture;  // a texture name, or empty for a plain colour texture
    Color mainTextureColor = Color::White();
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale{1, 1};

    // A colour property; white when the material has none of that name.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& color);
    bool HasColor(std::string_view property) const;
    // The "_Color" property.
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& color) { SetColor("_Color", color); }

private:
    std::map<std::string, Color, std::less<>> m_colors;
};

}  // namespace engine
