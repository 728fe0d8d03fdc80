/*
 * Checks where the grid places its children and which of them get a cell. The fixture makes a grid
 * with cells of 100 by 40, so a mix-up of width and height shows in the numbers. Tests add
 * children, set the grid's public fields, then lay out by calling Reposition or by setting
 * repositionNow and running a frame. Rows grow downwards, so y becomes negative.
 */
#include "widgets/Grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameDriver.h"

namespace widgets {
namespace {

class GridTest : public ::testing::Test {
protected:
    GridTest() {
        gridObject = scene.runtime.CreateObject("Grid");
        grid = gridObject->AddComponent<Grid>();
        grid->cellWidth = 100;
        grid->cellHeight = 40;
    }

    engine::SceneObject* Add(const char* name) { return gridObject->CreateChild(name); }
    // Returns names in the order the grid would lay them out, which may differ from the order of
    // the object's children.
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (auto* child : grid->GetChildList()) names.push_back(child->name());
        return names;
    }

    widgets_test::FrameDriver scene;
    engine::SceneObject* gridObject = nullptr;
    Grid* grid = nullptr;
};

TEST_F(GridTest, SortingByNameOrdersTheCellsNotTheHierarchy) {
    engine::SceneObject* c = Add("00003");
    engine::SceneObject* a = Add("00001");
    engine::SceneObject* b = Add("00002");
    grid->arrangement = Grid::Arrangement::Vertical;
    grid->sorting = Grid::Sorting::ByName;
    grid->Reposition();
    EXPECT_EQ(Order(), (std::vector<std::string>{"00001", "00002", "00003"}));
    EXPECT_EQ(a->transform().localPosition.y, 0.f);
    EXPECT_EQ(b->transform().localPosition.y, -40.f);
    EXPECT_EQ(c->transform().localPosition.y, -80.f);
    // The child added first is still first in the hierarchy, although its cell is the last one at
    // y = -80. Sorting must not reorder the children themselves.
    EXPECT_EQ(gridObject->children().front(), c);
}

TEST_F(GridTest, WithoutSortingTheChildOrderHolds) {
    Add("b");
    Add("a");
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "a"}));
}

TEST_F(GridTest, RowsWrapAfterMaxPerLine) {
    std::vector<engine::SceneObject*> cells;
    for (const char* n : {"0", "1", "2", "3", "4"}) cells.push_back(Add(n));
    grid->maxPerLine = 2;
    grid->Reposition();
    // With two cells per line, index 4 falls in column 4 % 2 = 0 and row 4 / 2 = 2, which gives
    // {0, -80}.
    const engine::Vector3 expected[] = {{0, 0}, {100, 0}, {0, -40}, {100, -40}, {0, -80}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i]->transform().localPosition.x, expected[i].x);
        EXPECT_EQ(cells[i]->transform().localPosition.y, expected[i].y);
    }
}

TEST_F(GridTest, HiddenAndDestroyedChildrenTakeNoCell) {
    engine::SceneObject* hidden = Add("a");
    hidden->SetActive(false);
    engine::SceneObject* dying = Add("b");
    engine::SceneObject* kept = Add("c");
    // x and y are placed by the grid, but z belongs to the child and must survive as 7.
    kept->transform().localPosition = {5, 5, 7};
    // Destroyed inside a frame: the object lingers until the frame ends.
    struct Destroyer : engine::Component {
        engine::SceneObject* victim = nullptr;
        Grid* grid = nullptr;
        void Update() override {
            // Clearing victim at the end makes this run once, so later frames do not touch a
            // destroyed object.
            if (victim == nullptr) return;
            victim->Destroy();
            // Runs in the same Update as Destroy, while the victim is still among the children.
            // The grid has to skip it by its destroyed state.
            grid->Reposition();
            victim = nullptr;
        }
    };
    auto* destroyer = scene.runtime.CreateObject("Destroyer")->AddComponent<Destroyer>();
    destroyer->victim = dying;
    destroyer->grid = grid;
    scene.Frame(0.1);
    // At x = 0 the kept child has the first cell, so neither the hidden nor the dying one before
    // it took up space.
    EXPECT_EQ(kept->transform().localPosition.x, 0.f);
    EXPECT_EQ(kept->transform().localPosition.y, 0.f);
    EXPECT_EQ(kept->transform().localPosition.z, 7.f);

    grid->hideInactive = false;
    // The inactive child counts again once hideInactive is off, while the destroyed one stays out.
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(GridTest, RepositionNowLaysOutInTheNextUpdate) {
    engine::SceneObject* a = Add("a");
    engine::SceneObject* b = Add("b");
    // Both start away from their cells, so the final position of b can only come from the layout.
    a->transform().localPosition = {9, 9};
    b->transform().localPosition = {9, 9};
    grid->repositionNow = true;
    scene.Frame(0.1);
    // The request is used up by one update, so the grid does not lay itself out again each frame.
    EXPECT_FALSE(grid->repositionNow);
    EXPECT_EQ(b->transform().localPosition.x, 100.f);
}

}  // namespace
}  // namespace widgets
