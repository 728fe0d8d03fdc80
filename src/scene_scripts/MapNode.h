#pragma once
// One node of a path search map: grid coordinates, the search's costs and
// predecessor, and the two obstacle flags (either one keeps the node from
// being entered).  Entering a node costs its step length plus fWeight * 50.

#include "engine/Math.h"

namespace game {

class MapNode {
public:
    // Costs 0 and 1, no obstacle, no parent.
    MapNode() : costSoFar(1) {}
    // Only the position is set; everything else stays zero, false or none.
    MapNode(float x, float y) : position(x, y, 0) {}
    virtual ~MapNode() = default;

    engine::Vector3 position;
    float estimatedTotalCost = 0;
    float costSoFar = 0;
    bool DynamicObstacle = false;
    bool StaticObstacle = false;
    int size = 0;
    MapNode* parent = nullptr;
    float fWeight = 0;

    void MakeObstacle() { DynamicObstacle = true; }
    bool IsObstacle() const { return DynamicObstacle || StaticObstacle; }

    // -1 when this node has the lower estimated total cost, 1 when obj has, else 0.
    virtual int CompareTo(const MapNode& obj) const;
};

}  // namespace game
