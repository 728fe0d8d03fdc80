#include "scene_scripts/AStar.h"

#include <algorithm>
#include <cmath>

#include "scene_scripts/MapNode.h"
#include "scene_scripts/PathfindingMap.h"

namespace game {

std::vector<MapNode*> AStar::Search(MapNode& start, MapNode& goal, PathfindingMap& map, float heuristicWeight) {
    m_reachedGoal = false;
    openList = PriorityQueue();
    start.parent = nullptr;
    start.costSoFar = 0;
    start.estimatedTotalCost = HeuristicEstimate(start, goal, heuristicWeight);
    openList.Push(&start);
    closedList = PriorityQueue();

    MapNode* node = nullptr;
    std::vector<MapNode*> neighbors;
    while (openList.GetLength() != 0) {
        node = openList.Front();
        if (node == &goal) {
            m_reachedGoal = true;
            return GetPath(goal);
        }
        neighbors.clear();
        map.GetNeighbors(*node, goal, neighbors);
        for (MapNode* n : neighbors) {
            const float newCost = node->costSoFar + (GetCost(*node, *n) + n->fWeight * 50);
            if (closedList.Contains(n)) {
                if (!(newCost < n->costSoFar)) continue;
                closedList.Remove(n);
            } else if (openList.Contains(n) && !(newCost < n->costSoFar)) {
                continue;
            }
            n->parent = node;
            n->costSoFar = newCost;
            n->estimatedTotalCost = newCost + HeuristicEstimate(*n, goal, heuristicWeight);
            if (!openList.Contains(n)) openList.Push(n);
        }
        closedList.Push(node);
        openList.Remove(node);
    }
    return node != nullptr ? GetPath(*node) : std::vector<MapNode*>{};
}

float AStar::GetCost(const MapNode& node0, const MapNode& node1) {
    return engine::Vector3::Distance(node0.position, node1.position);
}

float AStar::HeuristicEstimate(const MapNode& currNode, const MapNode& goal, float heuristicWeight) {
    return GetCost(currNode, goal) * heuristicWeight;
}

std::vector<MapNode*> AStar::GetPath(MapNode& node) {
    std::vector<MapNode*> path;
    for (MapNode* at = &node; at != nullptr; at = at->parent) {
        // A parent chain that comes back on itself (links left from an
        // earlier search) ends where it repeats.
        if (std::find(path.begin(), path.end(), at) != path.end()) break;
        path.push_back(at);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

float AStar::EuclideanDistance(const engine::Vector2& point1, const engine::Vector2& point2) {
    const float dx = point1.x - point2.x, dy = point1.y - point2.y;
    return std::sqrt(dx * dx + dy * dy);
}

float AStar::ManhattanDistance(const engine::Vector2& point1, const engine::Vector2& point2) {
    return std::fabs(point1.x - point2.x) + std::fabs(point1.y - point2.y);
}

}  // namespace game
