/*
 * Drives a grid scene with A* search through its panel, its pointer picks and direct calls, and
 * reads the outcome from cell colours, map nodes and the search state. Make builds a cell
 * template, a camera looking down and a playground, then runs one frame so that Start lays out the
 * map. A scripted panel feeds button, mode and slider input into OnGUI and records the texts. The
 * pick mode is shared by all playgrounds, so the fixture resets it around each test.
 */
#include "scene_scripts/GridPlayground.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "scene_scripts/ImmediateGui.h"
#include "scene_scripts/MapNode.h"
#include "scene_scripts/MapNodeWrapper.h"
#include "scene_scripts/SceneScriptFixture.h"

namespace game {
namespace {

// Records what the panel drew and answers with scripted input.
class ScriptedGui : public ImmediateGui {
public:
    void BeginGroup(const GuiRect& rect) override { group = rect; }
    void EndGroup() override {}
    void Box(const GuiRect&, std::string_view text) override { drawn.emplace_back(text); }
    // A button counts as pressed when its text equals clicked, so one string picks one action and
    // it stays pressed on later OnGUI calls until clicked is changed.
    bool Button(const GuiRect&, std::string_view text) override {
        drawn.emplace_back(text);
        return clicked == text;
    }
    void Label(const GuiRect&, std::string_view text) override { drawn.emplace_back(text); }
    // A negative chooseMode hands back the current selection, as if nobody touched the grid; zero
    // or more is returned as the new choice.
    int SelectionGrid(const GuiRect&, int selected, const std::vector<std::string>& texts, int columns) override {
        gridTexts = texts;
        gridColumns = columns;
        return chooseMode >= 0 ? chooseMode : selected;
    }
    // A negative slider value means the slider is left alone, so this script cannot express a
    // negative position.
    float HorizontalSlider(const GuiRect&, float value, float, float) override { return slider >= 0 ? slider : value; }
    bool Toggle(const GuiRect&, bool value, std::string_view text) override {
        drawn.emplace_back(text);
        return value;
    }

    GuiRect group;
    // Texts pile up over successive OnGUI calls; nothing clears them between calls.
    std::vector<std::string> drawn;
    std::vector<std::string> gridTexts;
    int gridColumns = 0;
    std::string clicked;
    int chooseMode = -1;
    float slider = -1;
};

class GridPlaygroundTest : public testing::SceneScriptFixture {
protected:
    // The playground's fields are filled in before the frame that runs Start, since Start builds
    // the map from the sizes, the template and the edit flag. A second call replaces the fixture's
    // camera pointer, so later screen points belong to the newest playground's camera.
    GridPlayground* Make(int w, int h, bool edit = true) {
        runtime.resources().RegisterPrefab("GridCell", [](engine::SceneObject& o) {
            o.AddComponent<engine::Renderer>();
            o.AddComponent<engine::BoxCollider>();
            o.AddComponent<MapNodeWrapper>();
        });
        engine::SceneObject* cellTemplate = runtime.resources().Instantiate("GridCell");
        cellTemplate->SetWorldPosition({-100, 0, -100});  // away from the grid's picks
        engine::SceneObject* camObject = runtime.CreateObject("GridCamera");
        // With the view straight down, the grid's x runs along world x and its y along world z:
        // cell (2, 3) lies at world (2, 0, 3).
        camObject->transform().localEulerAngles = {90, 0, 0};  // looking down
        camera = camObject->AddComponent<engine::Camera>();
        camera->orthographic = true;
        auto* playground = runtime.CreateObject("Playground")->AddComponent<GridPlayground>();
        playground->visibleGridCellTemplate = cellTemplate;
        playground->gridSizeX = w;
        playground->gridSizeY = h;
        playground->m_EditMode = edit;
        playground->m_Cam = camera;
        Frame();  // Start
        return playground;
    }
    static engine::Color ColorOf(GridPlayground& p, int x, int y) {
        // Cells are stored row by row. With a width of 10, cell (5, 6) has index 5 + 6 * 10 = 65.
        return p.visibleCells[static_cast<std::size_t>(x + y * p.gridSizeX)]->GetComponent<engine::Renderer>()
            ->material().mainTextureColor;
    }
    // Turns one row into a string with a letter per cell, x rising from left to right, so a whole
    // row can be compared at once. A colour outside the five known ones shows as a question mark.
    static std::string Row(GridPlayground& p, int y) {
        std::string row;
        for (int x = 0; x < p.gridSizeX; ++x) {
            engine::Color c = ColorOf(p, x, y);
            row += c == GridPlayground::kFreeColor      ? '.'
                   : c == GridPlayground::kBlockedColor ? '#'
                   : c == GridPlayground::kStartColor   ? 'S'
                   : c == GridPlayground::kGoalColor    ? 'G'
                   : c == GridPlayground::kPathColor    ? '*'
                                                        : '?';
        }
        return row;
    }

    // The pick mode is the program's, not a playground's: each test starts
    // from the program's first mode.
    void SetUp() override { GridPlayground::pickMode = PickMode::Obstacle; }
    // Resetting afterwards as well keeps a mode chosen here from reaching later tests in the same
    // process.
    void TearDown() override { GridPlayground::pickMode = PickMode::Obstacle; }

    engine::Camera* camera = nullptr;
};

TEST_F(GridPlaygroundTest, TenByTwelveGridHasItsWallStartAndGoal) {
    GridPlayground* p = Make(10, 12);
    EXPECT_EQ(Row(*p, 9), "..######..");
    EXPECT_EQ(Row(*p, 6), ".....S....");
    EXPECT_EQ(Row(*p, 10), ".....G....");
    ASSERT_NE(p->start, nullptr);
    EXPECT_EQ(p->start, p->map->GetNode(5, 6));
    EXPECT_EQ(p->goal, p->map->GetNode(5, 10));
    const engine::Vector3 cam = camera->gameObject().worldPosition();
    // 5.5 is the middle of rows 0 to 11. The x position is that middle times the screen's aspect
    // ratio, about 9.78, and so does not depend on the ten columns. The orthographic size is half
    // the visible height, so 6 shows 12 rows.
    EXPECT_FLOAT_EQ(cam.x, 5.5f * 1280.0f / 720.0f);
    EXPECT_FLOAT_EQ(cam.y, 10);
    EXPECT_FLOAT_EQ(cam.z, 5.5f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6);
    EXPECT_EQ(p->visibleCells[3]->transform().localScale, engine::Vector3(0.92f, 1, 0.92f));
}

TEST_F(GridPlaygroundTest, RunAStarFromThePanelPaintsAPathAroundTheWall) {
    GridPlayground* p = Make(10, 12);
    ScriptedGui gui;
    gui.clicked = "Run A-Star";
    p->OnGUI(gui);
    EXPECT_TRUE(p->search.ReachedGoal());
    ASSERT_GE(p->pathNodes.size(), 2u);
    for (MapNode* n : p->pathNodes) EXPECT_FALSE(n->IsObstacle());
    EXPECT_EQ(ColorOf(*p, 5, 6), GridPlayground::kStartColor);
    EXPECT_EQ(ColorOf(*p, 5, 10), GridPlayground::kGoalColor);
    // Node 0 is the start cell, which keeps its own colour, so node 1 is the first to show the
    // path colour. The pointer refers to a map node and is used again after the reset.
    const MapNode* second = p->pathNodes[1];
    EXPECT_EQ(ColorOf(*p, static_cast<int>(second->position.x), static_cast<int>(second->position.y)),
              GridPlayground::kPathColor);
    // The wall covers x 2 to 7 in row 9. From (5, 6) to (5, 10) the shorter way passes x 8: 3
    // steps right, 4 up and 3 back, 10 steps and 11 nodes. Passing x 1 on the left would take 12
    // steps.
    EXPECT_EQ(p->pathNodes.size(), 11u);  // around the wall's end: 10 steps
    EXPECT_FLOAT_EQ(gui.group.x, 1280 - 140);
    EXPECT_EQ(gui.gridTexts, (std::vector<std::string>{"Block Tile", "Unblock", "Set Start", "Set Goal"}));
    EXPECT_EQ(gui.gridColumns, 2);

    gui.clicked = "Reset Path";
    p->OnGUI(gui);
    EXPECT_EQ(ColorOf(*p, static_cast<int>(second->position.x), static_cast<int>(second->position.y)),
              GridPlayground::kFreeColor);
    EXPECT_EQ(Row(*p, 9), "..######..");
}

TEST_F(GridPlaygroundTest, PanelSetsModeAndWeightAndShowsTheWeight) {
    GridPlayground* p = Make(4, 4);
    ScriptedGui gui;
    gui.chooseMode = 3;
    gui.slider = 2.5f;
    p->OnGUI(gui);
    EXPECT_EQ(p->pickMode, PickMode::Goal);
    EXPECT_EQ(p->selectedMode, 3);
    EXPECT_FLOAT_EQ(p->heuristicWeight, 2.5f);
    // The label is looked for after a second pass, so the test does not depend on whether the
    // panel draws it before or after taking the slider's value.
    p->OnGUI(gui);
    EXPECT_NE(std::find(gui.drawn.begin(), gui.drawn.end(), "Heuristic: Dist * 2.50"), gui.drawn.end());
}

// The second playground never draws a panel, yet its pick mode changes because the mode is shared,
// with index 2 meaning Start.
TEST_F(GridPlaygroundTest, AModeChosenOnOnePanelPicksTheSameOnEveryPlayground) {
    GridPlayground* first = Make(4, 4);
    GridPlayground* second = Make(4, 4, false);
    ScriptedGui gui;
    gui.chooseMode = 2;
    first->OnGUI(gui);
    EXPECT_EQ(second->pickMode, PickMode::Start);
    EXPECT_EQ(second->selectedMode, 0) << "the chosen index stays the panel's own";
}

// Either pointer can be null depending on the height: 8 rows give a start but no goal, 6 or 2 rows
// a goal but no start, and 9 rows both. Code that uses start or goal must allow for this.
TEST_F(GridPlaygroundTest, SmallGridsLackStartOrGoal) {
    struct Case {
        int h;
        bool hasStart, hasGoal;
    };
    for (Case c : {Case{8, true, false}, Case{6, false, true}, Case{2, false, true}, Case{9, true, true}}) {
        // Clears the previous case's objects; Make then creates a new template, camera and
        // playground.
        runtime.sceneRoot().DestroyChildren();
        GridPlayground* p = Make(4, c.h);
        EXPECT_EQ(p->start != nullptr, c.hasStart) << c.h;
        EXPECT_EQ(p->goal != nullptr, c.hasGoal) << c.h;
    }
}

// The result is the path's second node, given only when the path has at least three. A neighbour
// gives two nodes and the node itself one, so both yield null, while (0, 0) to (2, 0) yields the
// middle node (1, 0).
TEST_F(GridPlaygroundTest, GetNextNodeNeedsThreeNodes) {
    GridPlayground* p = Make(5, 5, false);
    MapNode* a = p->map->GetNode(0, 0);
    EXPECT_EQ(p->GetNextNode(*a, *p->map->GetNode(1, 0)), nullptr);
    EXPECT_EQ(p->GetNextNode(*a, *a), nullptr);
    EXPECT_EQ(p->GetNextNode(*a, *p->map->GetNode(2, 0)), p->map->GetNode(1, 0));
    // Unreachable: the second node of the path to the last expanded node.
    p->SetObstacle(ObstacleType::BothObstacle, 4, 4, true);
    MapNode* next = p->GetNextNode(*a, *p->map->GetNode(4, 4));
    EXPECT_FALSE(p->search.ReachedGoal());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(AStar::GetCost(*a, *next), 1);
    // Outside edit mode no visible cells are made, so callers must not expect an object behind a
    // cell index.
    EXPECT_TRUE(p->visibleCells.empty() || p->visibleCells[0].get() == nullptr);
}

TEST_F(GridPlaygroundTest, ObstaclesByTypeAndResetPathKeepsOnlyDynamicOnes) {
    GridPlayground* p = Make(6, 4);
    p->SetObstacle(ObstacleType::StaticObstacle, 0, 0, true);
    p->SetObstacle(ObstacleType::DynamicObstacle, 1, 0, true);
    // The cells are painted by hand so that both start out blocked and the reset has a visible
    // change to make: the static one turns free and the dynamic one stays blocked.
    GridPlayground::Paint(p->visibleCells[0].get(), GridPlayground::kBlockedColor);
    GridPlayground::Paint(p->visibleCells[1].get(), GridPlayground::kBlockedColor);
    p->ResetPath();
    EXPECT_EQ(Row(*p, 0).substr(0, 2), ".#");
    // Clearing one type leaves the other flag alone; BothObstacle is needed here to remove the
    // static one.
    p->ClearObstacle(ObstacleType::DynamicObstacle);
    EXPECT_FALSE(p->map->GetNode(1, 0)->DynamicObstacle);
    EXPECT_TRUE(p->map->GetNode(0, 0)->StaticObstacle);
    p->ClearObstacle(ObstacleType::BothObstacle);
    EXPECT_FALSE(p->map->GetNode(0, 0)->StaticObstacle);
    p->SetObstacle(ObstacleType::BothObstacle, 99, 99, true);  // outside: nothing
}

TEST_F(GridPlaygroundTest, PointerPicksBlockAndPlaceStart) {
    GridPlayground* p = Make(10, 12);
    Frame();
    const engine::Vector3 cellScreen = camera->WorldToScreenPoint({2, 0, 3});
    runtime.input().PointerDown(cellScreen);
    Frame();
    EXPECT_TRUE(p->map->GetNode(2, 3)->DynamicObstacle);
    EXPECT_EQ(ColorOf(*p, 2, 3), GridPlayground::kBlockedColor);
    // The release and its frame end the first press, so the next PointerDown counts as a new pick.
    runtime.input().PointerUp(cellScreen);
    Frame();

    p->pickMode = PickMode::Start;
    const engine::Vector3 other = camera->WorldToScreenPoint({7, 0, 1});
    runtime.input().PointerDown(other);
    Frame();
    EXPECT_EQ(p->start, p->map->GetNode(7, 1));
    EXPECT_EQ(ColorOf(*p, 7, 1), GridPlayground::kStartColor);
    // Moving the start must also give the old start cell its free colour back, or two starts would
    // be shown.
    EXPECT_EQ(ColorOf(*p, 5, 6), GridPlayground::kFreeColor);
}

TEST_F(GridPlaygroundTest, CellsLeftBehindByADestroyedPlaygroundPickNothing) {
    GridPlayground* first = Make(10, 12);
    // The cell is fetched before the playground goes, because the list that leads to it belongs to
    // the playground.
    engine::SceneObject* cell = first->visibleCells[2 + 3 * 10].get();
    ASSERT_NE(cell, nullptr);
    first->gameObject().Destroy();
    Frame();
    ASSERT_NE(cell->GetComponent<MapNodeWrapper>(), nullptr);
    // The cell outlives the map, so its link to a node must be cleared; otherwise a later pick
    // would follow a dangling pointer.
    EXPECT_EQ(cell->GetComponent<MapNodeWrapper>()->theNode, nullptr);

    // A second playground's pick may hit the old cell: it must not reach the freed map.
    GridPlayground* second = Make(10, 12);
    runtime.input().PointerDown(camera->WorldToScreenPoint({2, 0, 3}));
    Frame();
    (void)second;
}

}  // namespace
}  // namespace game
