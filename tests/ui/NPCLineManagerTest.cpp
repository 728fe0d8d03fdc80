/*
 * Runs a route line manager on straight routes and reads back the two trail lines it draws: the
 * part already covered and the part still ahead. Make wires up a manager with its points,
 * UpdateWindow builds both lines from m_CurPos, and Xs turns the result into plain integers to
 * compare. The line ahead is cut from m_PointsInverse, so it depends on Init having run.
 */
#include "ui/NPCLineManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/SplineTrailRenderer.h"
#include "widgets/FrameDriver.h"

namespace game {
namespace {

// Point k of a route lies at (k, 0, 0), so a line reads as its x values.
class NPCLineManagerTest : public ::testing::Test {
protected:
    NPCLineManager* Make(int points) {
        engine::SceneObject* object = scene.runtime.CreateObject("Route");
        auto* manager = object->AddComponent<NPCLineManager>();
        manager->m_CompleteLine = object->CreateChild("Done")->AddComponent<SplineTrailRenderer>();
        manager->m_LeaveLine = object->CreateChild("Left")->AddComponent<SplineTrailRenderer>();
        for (int k = 0; k < points; ++k) manager->m_Points.emplace_back(static_cast<float>(k), 0.0f, 0.0f);
        return manager;
    }
    static std::vector<int> Xs(const std::vector<engine::Vector3>& points) {
        std::vector<int> xs;
        for (const engine::Vector3& p : points) xs.push_back(static_cast<int>(p.x));
        return xs;
    }

    widgets_test::FrameDriver scene;
};

// With six points the reversed list starts at index 6 - 2 = 4, counts down to 0 and repeats 0,
// which keeps it at six entries. A second Init that rebuilt the list would end it in 50, 50.
TEST_F(NPCLineManagerTest, TheReversedRouteStartsOneBeforeTheEndAndEndsOnTheStart) {
    NPCLineManager* manager = Make(6);
    manager->Init();
    EXPECT_EQ(Xs(manager->m_PointsInverse), (std::vector<int>{4, 3, 2, 1, 0, 0}));
    manager->m_Points[0].x = 50;
    manager->Init();  // once only
    EXPECT_EQ(Xs(manager->m_PointsInverse), (std::vector<int>{4, 3, 2, 1, 0, 0}));
}

// The covered line runs from pos + 1 back to 0, so pos 2 gives 3, 2, 1, 0. The line ahead is
// m_PointsInverse read backwards (0, 0, 1, 2, 3, 4) from index pos, so pos 2 gives 1, 2, 3, 4.
struct LineCase {
    int pos;
    int curPos;
    std::vector<int> done;
    std::vector<int> left;
};

class NPCLineManagerPositionTest : public NPCLineManagerTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(NPCLineManagerPositionTest, BothLinesFollowThePosition) {
    const LineCase& c = GetParam();
    NPCLineManager* manager = Make(6);
    manager->m_CurPos = c.pos;
    manager->UpdateWindow();
    // Position 5 has no point after it and -3 lies before the route, so both fall back to 0.
    EXPECT_EQ(manager->m_CurPos, c.curPos);
    EXPECT_EQ(Xs(manager->m_CompleteLine->builtPoints()), c.done);
    EXPECT_EQ(Xs(manager->m_LeaveLine->builtPoints()), c.left);
    EXPECT_EQ(manager->m_CompleteLine->maxLength, 6);
    EXPECT_EQ(manager->m_LeaveLine->buildCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Positions, NPCLineManagerPositionTest,
                         ::testing::Values(LineCase{0, 0, {1, 0}, {0, 0, 1, 2, 3, 4}},
                                           LineCase{2, 2, {3, 2, 1, 0}, {1, 2, 3, 4}},
                                           LineCase{4, 4, {5, 4, 3, 2, 1, 0}, {3, 4}},
                                           LineCase{5, 0, {1, 0}, {0, 0, 1, 2, 3, 4}},
                                           LineCase{-3, 0, {1, 0}, {0, 0, 1, 2, 3, 4}}));

// Routes this short may have no point at pos + 1 or one before the end, so only the upper bound on
// the line sizes is checked.
TEST_F(NPCLineManagerTest, ShortRoutesStayWithinTheirPoints) {
    for (int points : {0, 1, 2}) {
        SCOPED_TRACE(points);
        NPCLineManager* manager = Make(points);
        manager->UpdateWindow();
        EXPECT_LE(manager->m_CompleteLine->builtPoints().size(), static_cast<std::size_t>(points));
        EXPECT_LE(manager->m_LeaveLine->builtPoints().size(), static_cast<std::size_t>(points));
    }
}

TEST_F(NPCLineManagerTest, AnUpdateBeforeInitLeavesTheRemainingLineEmpty) {
    NPCLineManager* manager = Make(4);
    // UpdateLine does not fill m_PointsInverse itself, so only the covered line gets points.
    manager->UpdateLine(1);
    EXPECT_EQ(Xs(manager->m_CompleteLine->points), (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(manager->m_LeaveLine->points.empty());
}

}  // namespace
}  // namespace game
