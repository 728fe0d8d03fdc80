#pragma once
// A list of map nodes kept sorted by ascending estimated total cost.  Nodes
// are compared by identity for membership; nodes of equal cost keep the order
// they had (the sort is stable).

#include <vector>

namespace game {

class MapNode;

class PriorityQueue {
public:
    virtual ~PriorityQueue() = default;

    std::vector<MapNode*> nodes;

    // Appends the node, re-sorts and returns the new count.
    int Push(MapNode* node);
    // The first node, or null when empty.
    MapNode* Front() const;
    // Removes and returns the first node, or null when empty.
    MapNode* Pop();
    // Removes that very node (nothing when absent), then re-sorts.
    void Remove(const MapNode* node);
    bool Contains(const MapNode* node) const;
    int GetLength() const { return static_cast<int>(nodes.size()); }
    std::vector<MapNode*>& GetAllNodes() { return nodes; }

    // -1 when o1 has the lower estimated total cost, 1 when o2 has, else 0.
    virtual int Compare(const MapNode& o1, const MapNode& o2) const;

private:
    void Sort();
};

}  // namespace game
