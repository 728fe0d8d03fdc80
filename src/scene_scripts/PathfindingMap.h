#pragma once
// The base of path search maps: width x height nodes, the node at (x, y)
// stored at x + y * width.  A derived map says which nodes one step reaches.

#include <vector>

#include "scene_scripts/MapNode.h"

namespace game {

class PathfindingMap {
public:
    PathfindingMap() = default;
    PathfindingMap(const PathfindingMap&) = delete;  // the search keeps pointers into nodes
    PathfindingMap& operator=(const PathfindingMap&) = delete;
    virtual ~PathfindingMap() = default;

    std::vector<MapNode> nodes;
    int width = 0;
    int height = 0;

    // The node at (x, y); null outside the map.
    MapNode* GetNode(int x, int y);
    // The same after truncating toward zero.
    MapNode* GetNode(float x, float y);

    // Appends the nodes reachable in one step from node; the base map adds none.
    virtual void GetNeighbors(MapNode& node, MapNode& goal, std::vector<MapNode*>& neighbors);

    // Clears every node's parent link; costs and obstacles stay.
    void Reset();
};

}  // namespace game
