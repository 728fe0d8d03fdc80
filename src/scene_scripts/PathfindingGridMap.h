#pragma once
// A rectangular grid map whose nodes connect to their four side neighbours.

#include "scene_scripts/PathfindingMap.h"

namespace game {

class PathfindingGridMap : public PathfindingMap {
public:
    // Fills the map with MapNode(i, j) for every column i and row j (sizes below 0 count as 0).
    PathfindingGridMap(int w, int h);

    // In this order, each when inside the map and not an obstacle: (x-1, y),
    // (x, y+1), (x+1, y), (x, y-1).  The goal is not consulted.
    void GetNeighbors(MapNode& node, MapNode& goal, std::vector<MapNode*>& neighbors) override;
};

}  // namespace game
