/*
 * Re-sorts a vector of node pointers on each Push and Remove, so that Front and Pop can simply
 * take the first element.
 */
#include "scene_scripts/PriorityQueue.h"

#include <algorithm>

#include "scene_scripts/MapNode.h"

namespace game {

int PriorityQueue::Push(MapNode* node) {
    nodes.push_back(node);
    Sort();
    return GetLength();
}

MapNode* PriorityQueue::Front() const { return nodes.empty() ? nullptr : nodes.front(); }

MapNode* PriorityQueue::Pop() {
    if (nodes.empty()) return nullptr;
    MapNode* first = nodes.front();
    // Erasing the first element keeps the order of the rest, so no sort is needed.
    nodes.erase(nodes.begin());
    return first;
}

void PriorityQueue::Remove(const MapNode* node) {
    auto it = std::find(nodes.begin(), nodes.end(), node);
    if (it != nodes.end()) nodes.erase(it);
    // Runs even when the node was absent, which also reorders nodes whose cost changed since the
    // last sort.
    Sort();
}

bool PriorityQueue::Contains(const MapNode* node) const {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

int PriorityQueue::Compare(const MapNode& o1, const MapNode& o2) const { return o1.CompareTo(o2); }

void PriorityQueue::Sort() {
    // Costs are compared only here, so changing a queued node's cost does not move it until the
    // next Push or Remove.
    std::stable_sort(nodes.begin(), nodes.end(),
                     [this](const MapNode* a, const MapNode* b) { return Compare(*a, *b) < 0; });
}

}  // namespace game
