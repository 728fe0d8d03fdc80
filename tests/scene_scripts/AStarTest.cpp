/*
 * Checks the grid search, its map and its priority queue on small hand-made maps whose shortest
 * paths can be counted by eye. Most tests go through SearchGrid, which resets the map and then
 * searches, because nodes carry their costs and parents between searches. The returned path runs
 * from start to goal, and ReachedGoal tells whether it really ends there. Some tests also read the
 * open and closed lists left after a search, which fixes the order of expansion.
 */
#include "scene_scripts/AStar.h"

#include <gtest/gtest.h>

#include "scene_scripts/MapNode.h"
#include "scene_scripts/PathfindingGridMap.h"
#include "scene_scripts/PriorityQueue.h"

namespace game {
namespace {

// Turns nodes into integer pairs in path order, so that a failed comparison prints coordinates
// instead of pointers.
std::vector<std::pair<int, int>> Cells(const std::vector<MapNode*>& path) {
    std::vector<std::pair<int, int>> out;
    for (const MapNode* n : path) out.emplace_back(static_cast<int>(n->position.x), static_cast<int>(n->position.y));
    return out;
}

// Holds when each neighbouring pair costs exactly 1, a single side step. Paths of no or one node
// pass too, so callers that care check for emptiness themselves.
bool IsConnectedPath(const std::vector<MapNode*>& path) {
    for (std::size_t i = 1; i < path.size(); ++i)
        if (AStar::GetCost(*path[i - 1], *path[i]) != 1.0f) return false;
    return true;
}

// The last argument weighs the heuristic: 0 searches by path cost alone, and larger values pull
// harder towards the goal.
std::vector<MapNode*> SearchGrid(AStar& search, PathfindingGridMap& map, int sx, int sy, int gx, int gy, float w = 1) {
    map.Reset();
    return search.Search(*map.GetNode(sx, sy), *map.GetNode(gx, gy), map, w);
}

TEST(AStarTest, StartEqualToGoalIsTheStartAlone) {
    PathfindingGridMap map(3, 3);
    AStar search;
    auto path = SearchGrid(search, map, 1, 1, 1, 1);
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0], map.GetNode(1, 1));
    EXPECT_TRUE(search.ReachedGoal());
}

TEST(AStarTest, OpenTwoByTwoGridTakesThreeNodes) {
    PathfindingGridMap map(2, 2);
    AStar search;
    auto path = SearchGrid(search, map, 0, 0, 1, 1);
    // Three nodes rather than two show that there is no diagonal step.
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path.front(), map.GetNode(0, 0));
    EXPECT_EQ(path.back(), map.GetNode(1, 1));
    auto middle = Cells(path)[1];
    // Both corners give an equally short path, so either is accepted.
    EXPECT_TRUE(middle == std::make_pair(0, 1) || middle == std::make_pair(1, 0));
}

TEST(AStarTest, PathGoesAroundAWallWithShortestLength) {
    // A wall on row 2 from column 0 to 3 leaves column 4 open.
    PathfindingGridMap map(5, 5);
    for (int x = 0; x < 4; ++x) map.GetNode(x, 2)->MakeObstacle();
    AStar search;
    auto path = SearchGrid(search, map, 0, 0, 0, 4);
    EXPECT_TRUE(search.ReachedGoal());
    EXPECT_TRUE(IsConnectedPath(path));
    EXPECT_EQ(path.size(), 13u);  // 4 right, 4 up, 4 left: 12 steps
    for (MapNode* n : path) EXPECT_FALSE(n->IsObstacle());
}

TEST(AStarTest, GoalThatIsAnObstacleIsNeverEntered) {
    PathfindingGridMap map(3, 1);
    map.GetNode(2, 0)->StaticObstacle = true;
    AStar search;
    auto path = SearchGrid(search, map, 0, 0, 2, 0);
    EXPECT_FALSE(search.ReachedGoal());
    // An unreachable goal still yields a path that begins at the start, so callers must ask
    // ReachedGoal and not test for emptiness.
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), map.GetNode(0, 0));
    EXPECT_NE(path.back(), map.GetNode(2, 0));
}

TEST(AStarTest, StartClosedInOnAllSidesGivesTheStartAlone) {
    PathfindingGridMap map(3, 3);
    // Only the four sides are walled. The goal (0, 0) touches the start at a corner, which does
    // not count as a way out.
    for (auto [x, y] : {std::pair{0, 1}, {2, 1}, {1, 0}, {1, 2}}) map.GetNode(x, y)->MakeObstacle();
    AStar search;
    auto path = SearchGrid(search, map, 1, 1, 0, 0);
    EXPECT_FALSE(search.ReachedGoal());
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0], map.GetNode(1, 1));
}

// Being an obstacle bars a node from being entered, not from being the start.
TEST(AStarTest, StartThatIsAnObstacleIsStillExpanded) {
    PathfindingGridMap map(3, 1);
    map.GetNode(0, 0)->MakeObstacle();
    AStar search;
    auto path = SearchGrid(search, map, 0, 0, 2, 0);
    EXPECT_TRUE(search.ReachedGoal());
    EXPECT_EQ(path.size(), 3u);
}

TEST(AStarTest, StaleParentOfTheStartDoesNotLoop) {
    // Without Reset the start may still carry a parent from an earlier search.
    PathfindingGridMap map(3, 1);
    MapNode* a = map.GetNode(0, 0);
    MapNode* b = map.GetNode(1, 0);
    // The two nodes now point at each other, so walking parents back from the goal would circle
    // between them unless it stops at the start.
    a->parent = b;
    b->parent = a;
    AStar search;
    // Calls Search directly, because SearchGrid would reset the map first and remove the situation
    // under test.
    auto path = search.Search(*a, *map.GetNode(2, 0), map, 1);
    EXPECT_EQ(Cells(path), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}}));
}

TEST(AStarTest, EntrySurchargeSteersAroundWeightedNodes) {
    PathfindingGridMap map(3, 2);
    map.GetNode(1, 0)->fWeight = 1;  // entering costs 51
    AStar search;
    // Straight through costs 51 + 1 = 52, while the detour over row 1 takes four steps of cost 1,
    // hence the 4 checked below.
    auto path = SearchGrid(search, map, 0, 0, 2, 0, 0);
    EXPECT_EQ(Cells(path), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}));
    EXPECT_FLOAT_EQ(map.GetNode(2, 0)->costSoFar, 4);
}

TEST(AStarTest, GreedyWeightStillReachesTheGoal) {
    PathfindingGridMap map(8, 8);
    // Leaves only column 0 open on row 4, so the path must first lead away from a goal that lies
    // straight ahead.
    for (int x = 1; x < 8; ++x) map.GetNode(x, 4)->MakeObstacle();
    AStar search;
    // A weight of 5 can overestimate the distance left and so give a longer path; that is why
    // reaching the goal and connection are checked but not the length.
    for (float w : {0.0f, 1.0f, 5.0f}) {
        auto path = SearchGrid(search, map, 4, 0, 4, 7, w);
        EXPECT_TRUE(search.ReachedGoal()) << w;
        EXPECT_TRUE(IsConnectedPath(path)) << w;
        EXPECT_EQ(path.front(), map.GetNode(4, 0)) << w;
    }
}

TEST(AStarTest, EqualCostsAreExpandedInTheOrderTheyWereOpened) {
    // Without the heuristic every side neighbour of (1, 1) costs 1 and every
    // cell two steps away costs 2: the ties must be taken first come, first served.
    PathfindingGridMap map(3, 3);
    AStar search;
    auto path = SearchGrid(search, map, 1, 1, 0, 0, 0);
    EXPECT_EQ(Cells(path), (std::vector<std::pair<int, int>>{{1, 1}, {0, 1}, {0, 0}}));
    // The four sides are opened in the order (0, 1), (1, 2), (2, 1), (1, 0). Expanding (0, 1)
    // opens (0, 2) and then the goal (0, 0), so (0, 2) is closed first and the search ends on the
    // goal, which is not itself put in the closed list.
    EXPECT_EQ(Cells(search.closedList.nodes),
              (std::vector<std::pair<int, int>>{{1, 1}, {0, 1}, {1, 2}, {2, 1}, {1, 0}, {0, 2}}));
    EXPECT_EQ(Cells(search.openList.nodes), (std::vector<std::pair<int, int>>{{2, 2}, {2, 0}}));
}

TEST(AStarTest, NegativeWeightsEndTheSearchWhenTheGoalIsUnreachable) {
    // Entering a node of weight -1 "earns" 49, so without a floor on the step
    // cost the two nodes would reopen each other for ever.
    PathfindingGridMap map(3, 2);
    map.GetNode(0, 0)->fWeight = -1;
    map.GetNode(1, 0)->fWeight = -1;
    // Together with the next line this walls off the whole right column, goal included, leaving a
    // closed area of four cells to exhaust.
    map.GetNode(2, 0)->MakeObstacle();
    map.GetNode(2, 1)->MakeObstacle();
    AStar search;
    auto path = SearchGrid(search, map, 0, 0, 2, 0);
    EXPECT_FALSE(search.ReachedGoal());
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), map.GetNode(0, 0));
    EXPECT_TRUE(IsConnectedPath(path));
}

TEST(AStarTest, SearchesAgainOnTheSameMapAndRepeatsItsResult) {
    PathfindingGridMap map(6, 6);
    // Blocks column 3 except at row 5, so the path has to climb to the top row and come down
    // again.
    for (int y = 0; y < 5; ++y) map.GetNode(3, y)->MakeObstacle();
    AStar search;
    auto first = SearchGrid(search, map, 0, 0, 5, 0);
    auto second = SearchGrid(search, map, 0, 0, 5, 0);
    EXPECT_TRUE(search.ReachedGoal());
    // Compares node pointers, so the second search must pass through the very same nodes of the
    // map.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.size(), 16u);  // up 5, right 5, down 5
    EXPECT_FLOAT_EQ(map.GetNode(5, 0)->costSoFar, 15);
}

TEST(AStarTest, GetNodeOutsideTheMapIsNull) {
    PathfindingGridMap map(4, 3);
    EXPECT_EQ(map.GetNode(4, 0), nullptr);
    EXPECT_EQ(map.GetNode(0, 3), nullptr);
    EXPECT_EQ(map.GetNode(-1, 0), nullptr);
    // Fractions are cut off, not rounded: (2.9, 1.5) is cell (2, 1).
    EXPECT_EQ(map.GetNode(2.9f, 1.5f), map.GetNode(2, 1));
    // Nodes are stored row by row: x + y * width gives 1 + 2 * 4 = 9.
    EXPECT_EQ(map.GetNode(1, 2), &map.nodes[1 + 2 * 4]);
}

TEST(AStarTest, GridNeighboursComeInFixedOrderWithoutObstacles) {
    PathfindingGridMap map(3, 3);
    map.GetNode(1, 0)->StaticObstacle = true;
    std::vector<MapNode*> list;
    map.GetNeighbors(*map.GetNode(1, 1), *map.GetNode(0, 0), list);
    // The order is left, y + 1, right, and then y - 1, which is left out here as an obstacle. The
    // tie-breaking test above depends on this order.
    EXPECT_EQ(Cells(list), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 1}}));
}

TEST(AStarTest, DistancesAndConstructors) {
    EXPECT_FLOAT_EQ(AStar::EuclideanDistance({0, 0}, {3, 4}), 5);
    // |1 + 2| + |1 - 5| = 3 + 4 = 7.
    EXPECT_FLOAT_EQ(AStar::ManhattanDistance({1, 1}, {-2, 5}), 7);
    MapNode plain;
    // The default constructor starts the cost at 1, the one taking coordinates at 0.
    EXPECT_FLOAT_EQ(plain.costSoFar, 1);
    MapNode grid(2, 3);
    EXPECT_FLOAT_EQ(grid.costSoFar, 0);
    EXPECT_EQ(grid.position, engine::Vector3(2, 3, 0));
}

TEST(PriorityQueueTest, KeepsAscendingCostAndIdentity) {
    MapNode a, b, c;
    a.estimatedTotalCost = 3;
    b.estimatedTotalCost = 1;
    c.estimatedTotalCost = 2;
    PriorityQueue queue;
    EXPECT_EQ(queue.Front(), nullptr);
    EXPECT_EQ(queue.Pop(), nullptr);
    // Push returns the new length, so the third push gives 3.
    EXPECT_EQ(queue.Push(&a), 1);
    queue.Push(&b);
    EXPECT_EQ(queue.Push(&c), 3);
    EXPECT_EQ(queue.Front(), &b);
    queue.Remove(&c);
    EXPECT_FALSE(queue.Contains(&c));
    queue.Remove(&c);  // absent: nothing
    EXPECT_EQ(queue.GetLength(), 2);
    // The queue holds pointers, so the new cost is visible at once but b keeps its place at the
    // front until something sorts again.
    b.estimatedTotalCost = 9;
    queue.Remove(&c);  // a removal re-sorts
    // After the sort a (3) comes before b (9), although b was at the front when its cost changed.
    EXPECT_EQ(queue.Pop(), &a);
    EXPECT_EQ(queue.Pop(), &b);
    EXPECT_EQ(queue.Compare(a, b), -1);
    EXPECT_EQ(b.CompareTo(a), 1);
    EXPECT_EQ(a.CompareTo(a), 0);
}

}  // namespace
}  // namespace game
