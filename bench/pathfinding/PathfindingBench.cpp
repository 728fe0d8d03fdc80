// The grid path search from one corner to the other over square grids with
// about a quarter of the cells blocked, beside the Boost Graph Library's
// astar_search on the same grid, step costs and estimate.  Both report the
// cost of the path they found ("cost"), which must be the same.

#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <cmath>
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "scene_scripts/AStar.h"
#include "scene_scripts/MapNode.h"
#include "scene_scripts/PathfindingGridMap.h"

namespace {

// A cell (x, y) is stored at x + y * size, so with size 4 the cell (3, 2) is index 11; 0 means
// free and any other value blocked.
struct Grid {
    int size = 0;
    std::vector<std::uint8_t> blocked;  // x + y * size
    // The bounds are tested before the index is used, so callers may pass neighbours beyond the
    // edge; without the x test, x = -1 would read the last cell of the row before.
    bool Free(int x, int y) const {
        return x >= 0 && y >= 0 && x < size && y < size && blocked[static_cast<std::size_t>(x + y * size)] == 0;
    }
};

// Breadth-first flood from index 0 through free side neighbours. The grid must have at least one
// cell, as seen[0] is written unchecked.
bool CornersConnected(const Grid& grid) {
    std::vector<std::uint8_t> seen(grid.blocked.size(), 0);
    std::deque<int> queue{0};
    seen[0] = 1;
    const int goal = grid.size * grid.size - 1;
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        if (at == goal) return true;
        const int x = at % grid.size, y = at / grid.size;
        const int steps[4][2] = {{x - 1, y}, {x, y + 1}, {x + 1, y}, {x, y - 1}};
        for (const auto& s : steps) {
            if (!grid.Free(s[0], s[1])) continue;
            const int next = s[0] + s[1] * grid.size;
            if (seen[static_cast<std::size_t>(next)] != 0) continue;
            // Marking on entry to the queue, not on removal, keeps a cell from being queued twice
            // and bounds the loop by the cell count.
            seen[static_cast<std::size_t>(next)] = 1;
            queue.push_back(next);
        }
    }
    return false;
}

// A grid of size x size with a quarter of the cells blocked, the two corners free
// and joined by some way (the first seed that gives one).
Grid MakeGrid(int size) {
    for (unsigned seed = 1;; ++seed) {
        Grid grid{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0)};
        std::mt19937 random(seed);
        std::bernoulli_distribution block(0.25);
        for (auto& cell : grid.blocked) cell = block(random) ? 1 : 0;
        // The random fill may have blocked the corners, and the flood can enter the goal only if
        // it is free.
        grid.blocked.front() = 0;
        grid.blocked.back() = 0;
        if (CornersConnected(grid)) return grid;
    }
}

// Builds a grid once per size, so both benchmarks search the same one. The reference holds until a
// call with a new size, which may move the vector's elements.
const Grid& GridOfSize(int size) {
    static std::vector<Grid> grids;
    for (const Grid& grid : grids)
        if (grid.size == size) return grid;
    grids.push_back(MakeGrid(size));
    return grids.back();
}

void BM_AStarGrid(benchmark::State& state) {
    const Grid& grid = GridOfSize(static_cast<int>(state.range(0)));
    game::PathfindingGridMap map(grid.size, grid.size);
    for (std::size_t i = 0; i < grid.blocked.size(); ++i)
        if (grid.blocked[i] != 0) map.nodes[i].MakeObstacle();
    game::MapNode& start = *map.GetNode(0, 0);
    game::MapNode& goal = *map.GetNode(grid.size - 1, grid.size - 1);
    game::AStar search;
    for (auto _ : state) {
        // The search leaves its costs in the map's nodes, so each search starts from a reset map,
        // and the reset is part of the measured time. No reset follows the last search, so the
        // goal's cost can still be read after the loop.
        map.Reset();
        auto path = search.Search(start, goal, map, 1);
        benchmark::DoNotOptimize(path.data());
    }
    if (!search.ReachedGoal()) state.SkipWithError("goal not reached");
    state.counters["cost"] = goal.costSoFar;
}

// The same grid as a Boost graph: a vertex per cell, an edge of weight 1 each way
// between free side neighbours, the straight-line distance as the estimate.
using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, float>>;
using BoostVertex = boost::graph_traits<BoostGraph>::vertex_descriptor;

struct FoundGoal {};

class GoalVisitor : public boost::default_astar_visitor {
public:
    explicit GoalVisitor(BoostVertex goal) : m_goal(goal) {}
    // Boost calls this as a vertex leaves the queue. The estimate never exceeds the steps still
    // needed, so the goal's distance is final by then, and the throw ends a search that would
    // otherwise run until its queue is empty.
    void examine_vertex(BoostVertex u, const BoostGraph&) const {
        if (u == m_goal) throw FoundGoal{};
    }

private:
    BoostVertex m_goal;
};

class DistanceToGoal : public boost::astar_heuristic<BoostGraph, float> {
public:
    DistanceToGoal(int size, BoostVertex goal) : m_size(size), m_goal(goal) {}
    // The casts to int come before the subtraction because unsigned vertex numbers would wrap. For
    // size 128, from vertex 0 to goal 16383, dx and dy are both -127 and the result is about
    // 179.6, below the 254 side steps needed at least.
    float operator()(BoostVertex v) const {
        const float dx = static_cast<float>(static_cast<int>(v) % m_size - static_cast<int>(m_goal) % m_size);
        const float dy = static_cast<float>(static_cast<int>(v) / m_size - static_cast<int>(m_goal) / m_size);
        return std::sqrt(dx * dx + dy * dy);
    }

private:
    int m_size;
    BoostVertex m_goal;
};

void BM_BoostAStarGrid(benchmark::State& state) {
    const Grid& grid = GridOfSize(static_cast<int>(state.range(0)));
    const int n = grid.size;
    // Blocked cells stay as vertices without edges, so a vertex number equals its cell index.
    BoostGraph graph(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            if (!grid.Free(x, y)) continue;
            const int steps[4][2] = {{x - 1, y}, {x, y + 1}, {x + 1, y}, {x, y - 1}};
            // Adds outgoing edges only; the opposite edge comes when the neighbour's own turn is
            // reached.
            for (const auto& s : steps)
                if (grid.Free(s[0], s[1]))
                    boost::add_edge(static_cast<BoostVertex>(x + y * n), static_cast<BoostVertex>(s[0] + s[1] * n), 1.0f,
                                    graph);
        }
    const BoostVertex start = 0;
    const BoostVertex goal = static_cast<BoostVertex>(n * n - 1);
    std::vector<BoostVertex> parents(boost::num_vertices(graph));
    std::vector<float> distances(boost::num_vertices(graph));
    bool reached = false;
    for (auto _ : state) {
        try {
            // This form of the call initialises both maps itself, so the vectors can be reused
            // between iterations.
            boost::astar_search(graph, start, DistanceToGoal(n, goal),
                                boost::predecessor_map(boost::make_iterator_property_map(
                                                           parents.begin(), boost::get(boost::vertex_index, graph)))
                                    .distance_map(boost::make_iterator_property_map(
                                        distances.begin(), boost::get(boost::vertex_index, graph)))
                                    .visitor(GoalVisitor(goal)));
            // A normal return means the queue ran out before the goal was examined.
            reached = false;
        } catch (const FoundGoal&) {
            reached = true;
        }
        benchmark::DoNotOptimize(distances.data());
    }
    if (!reached) state.SkipWithError("goal not reached");
    state.counters["cost"] = distances[goal];
}

// The argument is the side length, so 1024 means 1,048,576 cells.
BENCHMARK(BM_AStarGrid)->Arg(128)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoostAStarGrid)->Arg(128)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
