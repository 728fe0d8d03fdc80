#pragma once
// Placeholder of MaterialItemManager until the equipment, runes, materials and
// shop feature is built.

#include <string>

#include "engine/Component.h"

namespace game {

class MaterialItemManager : public engine::Component {
public:
    // The owned count of each material, positional over the material table.
    void LoadMaterialItemStateString(const std::string& _strState);
};

}  // namespace game
