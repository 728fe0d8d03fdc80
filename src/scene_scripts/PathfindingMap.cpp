/*
 * Finds nodes by grid coordinates and clears the parent links between searches.
 */
#include "scene_scripts/PathfindingMap.h"

#include <cmath>

namespace game {

MapNode* PathfindingMap::GetNode(int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    const std::size_t index = static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    // The public nodes vector can be resized apart from width and height, so its real size is
    // checked too.
    return index < nodes.size() ? &nodes[index] : nullptr;
}

MapNode* PathfindingMap::GetNode(float x, float y) {
    // Truncation turns -0.5 into 0, inside the map, while -1 stays outside; NaN fails the negated
    // range test below and gives null.
    const float tx = std::trunc(x), ty = std::trunc(y);
    // Beyond the int range is outside any map.
    if (!(std::fabs(tx) < 2e9f) || !(std::fabs(ty) < 2e9f)) return nullptr;
    return GetNode(static_cast<int>(tx), static_cast<int>(ty));
}

void PathfindingMap::GetNeighbors(MapNode& /*node*/, MapNode& /*goal*/, std::vector<MapNode*>& /*neighbors*/) {}

void PathfindingMap::Reset() {
    for (MapNode& node : nodes) node.parent = nullptr;
}

}  // namespace game
