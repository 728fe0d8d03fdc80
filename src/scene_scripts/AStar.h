#pragma once
// A* path search over a map of nodes.  Each step costs its straight-line
// length plus 50 * the entered node's fWeight (a step never costs less than
// nothing: a surcharge below minus the step length counts as a free step, so
// negative weights cannot make the search loop for ever); the estimate to the
// goal is the straight-line distance times the heuristic weight.  Closed
// nodes are reopened when a cheaper way to them turns up.  When the goal
// cannot be reached the result is the path to the last node expanded
// (ReachedGoal() then says false).
//
// The open list is a binary heap ordered by estimated total cost and, among
// equal costs, by the order in which nodes were put into it (a node whose
// cost falls is put in again, behind the nodes already waiting at its new
// cost).  Open/closed state and the cost of each node live in flat arrays
// indexed like the map's nodes, so membership tests cost nothing.
//
// The search writes parent, costSoFar and estimatedTotalCost into the map's
// nodes; callers clear the parent links (map.Reset()) before a search, and
// the search clears the start's own link so a stale one cannot send the path
// walk round in circles.  After a search openList holds the nodes still open
// (in the order they would be expanded) and closedList the expanded ones,
// sorted by estimated total cost.

#include <cstdint>
#include <unordered_map>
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
    enum class State : std::uint8_t { Unseen, Open, Closed };
    struct OpenEntry {
        float estimatedTotalCost;
        std::uint64_t order;
        int slot;
    };

    // The slot of a node: its index in the map's node array, or an extra slot
    // for a node the map's array does not hold.
    int SlotOf(MapNode& node);
    MapNode& NodeAt(int slot) const;
    void Open(int slot, float estimatedTotalCost);
    // The next open node to expand (stale heap entries are dropped), or -1.
    int FrontSlot();
    void ClearState();
    void FillLists();
    // The path to a node reached by this search (its parent links form a tree).
    std::vector<MapNode*> PathTo(MapNode& node) const;

    bool m_reachedGoal = false;
    MapNode* m_base = nullptr;
    int m_baseCount = 0;
    std::vector<State> m_state;
    std::vector<std::uint64_t> m_openOrder;  // order of the node's live heap entry
    std::vector<float> m_cost;
    std::vector<OpenEntry> m_heap;
    std::vector<int> m_touched;  // slots whose state this search set
    std::vector<int> m_closedOrder;
    std::vector<MapNode*> m_extraNodes;
    std::unordered_map<MapNode*, int> m_extraSlots;
    std::vector<MapNode*> m_neighbors;
    std::uint64_t m_nextOrder = 0;
    bool m_reopened = false;
};

}  // namespace game
