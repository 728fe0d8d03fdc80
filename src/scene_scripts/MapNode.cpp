/*
 * Orders nodes by estimatedTotalCost; equal costs compare as 0, as does NaN.
 */
#include "scene_scripts/MapNode.h"

namespace game {

int MapNode::CompareTo(const MapNode& obj) const {
    if (estimatedTotalCost < obj.estimatedTotalCost) return -1;
    if (estimatedTotalCost > obj.estimatedTotalCost) return 1;
    return 0;
}

}  // namespace game
