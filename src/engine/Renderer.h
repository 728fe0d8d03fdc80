#pragma once
// A renderer as state: whether it draws (the component's enabled flag), its sorting
// layer and order, its own material, the sprite it shows when it is a sprite
// renderer, and the box of what it draws (a unit box unless its mesh or sprite
// says otherwise), in world space through bounds().  Nothing is drawn headless;
// the game logic reads and writes this state.

#include <string>

#include "engine/Bounds.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Math.h"

namespace engine {

class Renderer : public Component {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    std::string spriteName;  // sprite renderers
    // The box of what it draws, in the object's own space.
    Vector3 localBoundsCenter;
    Vector3 localBoundsSize = Vector3::One();

    // The box of what it draws, in world space.
    Bounds bounds() const { return Bounds::OfLocalBox(gameObject(), localBoundsCenter, localBoundsSize); }

    // This renderer's own material (changing it affects no other renderer).
    Material& material() { return m_material; }
    const Material& material() const { return m_material; }

private:
    Material m_material;
};

}  // namespace engine
