/*
 * Fills a rectangular grid with nodes and lists the open side neighbours of a node for a path
 * search.
 */
#include "scene_scripts/PathfindingGridMap.h"

#include <algorithm>

namespace game {

PathfindingGridMap::PathfindingGridMap(int w, int h) {
    width = std::max(0, w);
    height = std::max(0, h);
    // Widening both sizes before multiplying keeps the product from overflowing int.
    nodes.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j)
            nodes[static_cast<std::size_t>(i + j * width)] = MapNode(static_cast<float>(i), static_cast<float>(j));
}

void PathfindingGridMap::GetNeighbors(MapNode& node, MapNode& /*goal*/, std::vector<MapNode*>& neighbors) {
    const float x = node.position.x, y = node.position.y;
    const float steps[4][2] = {{x - 1, y}, {x, y + 1}, {x + 1, y}, {x, y - 1}};
    for (const auto& step : steps) {
        // GetNode gives null off the grid, so border nodes need no special case: from (0, 0) the
        // steps to x = -1 and y = -1 drop out.
        MapNode* next = GetNode(step[0], step[1]);
        if (next != nullptr && !next->IsObstacle()) neighbors.push_back(next);
    }
}

}  // namespace game
