/*
 * Finds a path by repeatedly expanding the open node with the lowest estimated total cost. Search
 * numbers each node with a slot, and the state, cost and order arrays are indexed by that slot.
 * Open puts a slot on the heap, FrontSlot takes the next valid one off, and PathTo follows the
 * parent links back once the loop ends. The working arrays are kept between searches, so
 * ClearState has to run before new slots are handed out, and FillLists turns the heap and the
 * closing order into the public lists.
 */
#include "scene_scripts/AStar.h"

#include <algorithm>
#include <cmath>

#include "scene_scripts/MapNode.h"
#include "scene_scripts/PathfindingMap.h"

namespace game {

namespace {

// Lowest cost first; equal costs in the order they were put in.
bool ComesLater(float costA, std::uint64_t orderA, float costB, std::uint64_t orderB) {
    // The order number settles ties, so the expansion order does not depend on how the heap
    // arranges equal costs.
    if (costA != costB) return costA > costB;
    return orderA > orderB;
}

}  // namespace

std::vector<MapNode*> AStar::Search(MapNode& start, MapNode& goal, PathfindingMap& map, float heuristicWeight) {
    m_reachedGoal = false;
    // An undefined weight would make the estimates undefined; with 0 the search goes by path cost
    // alone.
    if (std::isnan(heuristicWeight)) heuristicWeight = 0;
    // Has to come first: it resets the slots listed in m_touched by the previous search. m_cost
    // and m_openOrder keep old numbers, which is harmless because they are read only for slots
    // that are no longer Unseen.
    ClearState();
    m_base = map.nodes.empty() ? nullptr : map.nodes.data();
    m_baseCount = static_cast<int>(map.nodes.size());
    if (m_state.size() < map.nodes.size()) {
        m_state.resize(map.nodes.size(), State::Unseen);
        m_openOrder.resize(map.nodes.size(), 0);
        m_cost.resize(map.nodes.size(), 0);
    }

    start.parent = nullptr;
    start.costSoFar = 0;
    start.estimatedTotalCost = HeuristicEstimate(start, goal, heuristicWeight);
    // SlotOf may grow the arrays when the start lies outside the map's array, so it runs before
    // m_cost is indexed.
    const int startSlot = SlotOf(start);
    m_cost[static_cast<std::size_t>(startSlot)] = 0;
    Open(startSlot, start.estimatedTotalCost);

    MapNode* last = nullptr;
    for (int slot = FrontSlot(); slot >= 0; slot = FrontSlot()) {
        MapNode& node = NodeAt(slot);
        last = &node;
        // The goal is tested when it is taken off the heap, not when first seen, so a cheaper way
        // found meanwhile still replaces its parent. Its heap entry is gone and it was not closed,
        // so it appears in neither public list.
        if (&node == &goal) {
            m_reachedGoal = true;
            FillLists();
            return PathTo(goal);
        }
        // Expanded: closed before its neighbours are weighed, so a neighbour
        // list naming the node itself cannot reopen it at the same cost.
        m_state[static_cast<std::size_t>(slot)] = State::Closed;
        m_closedOrder.push_back(slot);
        // Copied by value, since SlotOf below can resize m_cost.
        const float nodeCost = m_cost[static_cast<std::size_t>(slot)];

        m_neighbors.clear();
        map.GetNeighbors(node, goal, m_neighbors);
        for (MapNode* n : m_neighbors) {
            if (n == nullptr) continue;
            const int nSlot = SlotOf(*n);
            // With a distance of 3, an fWeight of 0.1 gives 3 + 5 = 8, while -0.1 gives 3 - 5 =
            // -2, which becomes 0.
            float step = GetCost(node, *n) + n->fWeight * 50;
            if (!(step > 0)) step = 0;  // negative or undefined surcharges give a free step
            const float newCost = nodeCost + step;
            const State state = m_state[static_cast<std::size_t>(nSlot)];
            // Only a strictly lower cost replaces a known one. At equal cost the first parent
            // stays, which also keeps free steps from reopening nodes in a circle.
            if (state != State::Unseen && !(newCost < m_cost[static_cast<std::size_t>(nSlot)])) continue;
            n->parent = &node;
            n->costSoFar = newCost;
            m_cost[static_cast<std::size_t>(nSlot)] = newCost;
            n->estimatedTotalCost = newCost + HeuristicEstimate(*n, goal, heuristicWeight);
            Open(nSlot, n->estimatedTotalCost);
        }
    }
    FillLists();
    // This is the node expanded last, not necessarily the one nearest the goal.
    return last != nullptr ? PathTo(*last) : std::vector<MapNode*>{};
}

int AStar::SlotOf(MapNode& node) {
    // The subtraction gives an index only for nodes inside the map's array, hence the range test.
    if (m_base != nullptr && &node >= m_base && &node < m_base + m_baseCount) return static_cast<int>(&node - m_base);
    // Extra nodes are numbered after the map's own: with 100 map nodes the first gets slot 100 and
    // the next 101. A node met before keeps its number.
    auto [it, added] = m_extraSlots.try_emplace(&node, m_baseCount + static_cast<int>(m_extraNodes.size()));
    if (added) {
        m_extraNodes.push_back(&node);
        const std::size_t needed = static_cast<std::size_t>(it->second) + 1;
        if (m_state.size() < needed) {
            m_state.resize(needed, State::Unseen);
            m_openOrder.resize(needed, 0);
            m_cost.resize(needed, 0);
        }
    }
    return it->second;
}

MapNode& AStar::NodeAt(int slot) const {
    if (slot < m_baseCount) return m_base[slot];
    return *m_extraNodes[static_cast<std::size_t>(slot - m_baseCount)];
}

// An older heap entry of the same slot is left in place. The new order number marks the live one:
// if a slot was queued as 3 and again as 7, FrontSlot drops entry 3 when it surfaces.
void AStar::Open(int slot, float estimatedTotalCost) {
    const std::size_t at = static_cast<std::size_t>(slot);
    if (m_state[at] == State::Unseen) m_touched.push_back(slot);
    if (m_state[at] == State::Closed) m_reopened = true;
    m_state[at] = State::Open;
    m_openOrder[at] = m_nextOrder;
    // NaN compares false with everything and would upset the heap order; infinity puts the node at
    // the back.
    if (std::isnan(estimatedTotalCost)) estimatedTotalCost = INFINITY;
    m_heap.push_back({estimatedTotalCost, m_nextOrder++, slot});
    // The standard heap keeps its greatest element in front, so the comparison is turned round to
    // bring the lowest cost there.
    std::push_heap(m_heap.begin(), m_heap.end(), [](const OpenEntry& a, const OpenEntry& b) {
        return ComesLater(a.estimatedTotalCost, a.order, b.estimatedTotalCost, b.order);
    });
}

int AStar::FrontSlot() {
    const auto later = [](const OpenEntry& a, const OpenEntry& b) {
        return ComesLater(a.estimatedTotalCost, a.order, b.estimatedTotalCost, b.order);
    };
    while (!m_heap.empty()) {
        const OpenEntry top = m_heap.front();
        std::pop_heap(m_heap.begin(), m_heap.end(), later);
        m_heap.pop_back();
        const std::size_t at = static_cast<std::size_t>(top.slot);
        if (m_state[at] == State::Open && m_openOrder[at] == top.order) return top.slot;
    }
    return -1;
}

void AStar::ClearState() {
    // Only the slots the last search used are reset, so a short search on a large map stays cheap.
    for (int slot : m_touched) m_state[static_cast<std::size_t>(slot)] = State::Unseen;
    m_touched.clear();
    m_heap.clear();
    m_closedOrder.clear();
    m_extraNodes.clear();
    m_extraSlots.clear();
    m_nextOrder = 0;
    m_reopened = false;
}

void AStar::FillLists() {
    openList = PriorityQueue();
    closedList = PriorityQueue();
    std::vector<OpenEntry> open;
    for (const OpenEntry& entry : m_heap) {
        const std::size_t at = static_cast<std::size_t>(entry.slot);
        if (m_state[at] == State::Open && m_openOrder[at] == entry.order) open.push_back(entry);
    }
    // The arguments are swapped against the heap's comparison, which sorts the entry to be
    // expanded first to the front.
    std::sort(open.begin(), open.end(), [](const OpenEntry& a, const OpenEntry& b) {
        return ComesLater(b.estimatedTotalCost, b.order, a.estimatedTotalCost, a.order);
    });
    openList.nodes.reserve(open.size());
    for (const OpenEntry& entry : open) openList.nodes.push_back(&NodeAt(entry.slot));

    // A node closed, reopened and closed again is listed once, at its last closing.
    closedList.nodes.reserve(m_closedOrder.size());
    for (std::size_t i = 0; i < m_closedOrder.size(); ++i) {
        const int slot = m_closedOrder[i];
        // A node that was closed but is open again belongs to openList only.
        if (m_state[static_cast<std::size_t>(slot)] != State::Closed) continue;
        closedList.nodes.push_back(&NodeAt(slot));
    }
    if (m_reopened) {
        // Drop earlier closings of nodes closed more than once (keep the last).
        std::vector<MapNode*> unique;
        unique.reserve(closedList.nodes.size());
        std::unordered_map<MapNode*, std::size_t> lastAt;
        // Later positions overwrite earlier ones: closings A, B, A leave A at 2 and B at 1, so the
        // list becomes B, A.
        for (std::size_t i = 0; i < closedList.nodes.size(); ++i) lastAt[closedList.nodes[i]] = i;
        for (std::size_t i = 0; i < closedList.nodes.size(); ++i)
            if (lastAt[closedList.nodes[i]] == i) unique.push_back(closedList.nodes[i]);
        closedList.nodes = std::move(unique);
    }
    const auto byCost = [](const MapNode* a, const MapNode* b) { return a->estimatedTotalCost < b->estimatedTotalCost; };
    // The stable sort keeps nodes of equal cost in closing order.
    if (!std::is_sorted(closedList.nodes.begin(), closedList.nodes.end(), byCost))
        std::stable_sort(closedList.nodes.begin(), closedList.nodes.end(), byCost);
}

std::vector<MapNode*> AStar::PathTo(MapNode& node) const {
    std::vector<MapNode*> path;
    // The start is touched too, so a chain without repeats has at most as many nodes as m_touched;
    // the size test stops the walk beyond that.
    for (MapNode* at = &node; at != nullptr && path.size() <= m_touched.size(); at = at->parent) path.push_back(at);
    std::reverse(path.begin(), path.end());
    return path;
}

float AStar::GetCost(const MapNode& node0, const MapNode& node1) {
    return engine::Vector3::Distance(node0.position, node1.position);
}

float AStar::HeuristicEstimate(const MapNode& currNode, const MapNode& goal, float heuristicWeight) {
    return GetCost(currNode, goal) * heuristicWeight;
}

// Works without a search's state, so it finds repeats by scanning the path so far, and its time
// grows with the square of the length.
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
