#pragma once
// A renderer as state: whether it draws (the component's enabled flag), its sorting
// layer and order, its own material, and the sprite it shows when it is a sprite
// renderer.  Nothing is drawn headless; the game logic reads and writes this state.

#include <string>

#include "engine/Component.h"
#include "engine/Material.h"

namespace engine {

class Renderer : public Component {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    std::string spriteName;  // sprite renderers

    // This renderer's own material (changing it affects no other renderer).
    Material& material() { return m_material; }
    const Material& material() const { return m_material; }

private:
    Material m_material;
};

}  // namespace engine
