#pragma once
// Ties a path search playground's cell object to the grid node it shows
// (valid while the playground that made the map lives).

#include "engine/Component.h"

namespace game {

class MapNode;

class MapNodeWrapper : public engine::Component {
public:
    MapNode* theNode = nullptr;
};

}  // namespace game
