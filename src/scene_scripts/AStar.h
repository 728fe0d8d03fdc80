#pragma once
// A* path search over a map of nodes.  Each step costs its straight-line
// length plus 50 * the entered node's fWeight; the estimate to the goal is
// the straight-line distance times the heuristic weight.  Closed nodes are
// reopened when a cheaper way to them turns up.  When the goal cannot be
// reached the result is the path to the last node expanded
// (ReachedGoal() then says false).
//
// The search writes parent, costSoFar and estimatedTotalCost into the map's
// nodes; callers clear the parent links (map.Reset()) before a search, and
// the search clears the start's own link so a stale one cannot send the path
// walk round in circles.  The open and closed lists of the last search stay
// in openList and closedList.

#include <vector>

#include "engine/Math.h"
#include "scene_scripts/PriorityQueue.h"

namespace game {

class MapNode;
class PathfindingMap;

class AStar {
public:
    PriorityQueue openList;
    PriorityQueue closedList;

    std::vector<MapNode*> Search(MapNode& start, MapNode& goal, PathfindingMap& map, float heuristicWeight);
    // Whether the last search ended on its goal.
    bool ReachedGoal() const { return m_reachedGoal; }

    static float GetCost(const MapNode& node0, const MapNode& node1);
    static float HeuristicEstimate(const MapNode& currNode, const MapNode& goal, float heuristicWeight);
    // The parent chain ending at node, the node without a parent first.
    static std::vector<MapNode*> GetPath(MapNode& node);
    static float EuclideanDistance(const engine::Vector2& point1, const engine::Vector2& point2);
    static float ManhattanDistance(const engine::Vector2& point1, const engine::Vector2& point2);

private:
    bool m_reachedGoal = false;
};

}  // namespace game
