/*
 * Builds the node map and, in edit mode, a clickable grid of cells over it. Start makes the map
 * before the cells, since each cell's MapNodeWrapper points at a node inside it; Update follows
 * that link from a picked cell back to its node. FindPath runs the search between start and goal
 * and paints the result, while ResetPath touches colours only. Node flags and cell colours are
 * separate state: Pick changes both for obstacles, SetObstacle and ClearObstacle only the flags.
 */
#include "scene_scripts/GridPlayground.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "scene_scripts/ImmediateGui.h"
#include "scene_scripts/MapNode.h"
#include "scene_scripts/MapNodeWrapper.h"
#include "scene_scripts/PathfindingGridMap.h"
#include "text/Format.h"

namespace game {

namespace {

// BothObstacle passes both tests and writes both flags; a single type leaves the other flag alone,
// so a node cleared as dynamic may still be blocked as static.
void ApplyObstacle(MapNode& node, ObstacleType type, bool obstacle) {
    if (type == ObstacleType::DynamicObstacle || type == ObstacleType::BothObstacle) node.DynamicObstacle = obstacle;
    if (type == ObstacleType::StaticObstacle || type == ObstacleType::BothObstacle) node.StaticObstacle = obstacle;
}

}  // namespace

void GridPlayground::Start() {
    map = std::make_unique<PathfindingGridMap>(gridSizeX, gridSizeY);
    // Sized from the map with empty references, so CreateVisibleGrid can store by index and
    // lookups without edit mode find null cells instead of running past the end.
    visibleCells.assign(static_cast<std::size_t>(map->width) * static_cast<std::size_t>(map->height), {});
    colorOpenList = true;
    colorClosedList = true;
    heuristicWeight = 1;
    if (!m_EditMode) return;
    CreateVisibleGrid();
    if (engine::Camera* camera = m_Cam.get()) {
        // Middle of the rows, whose cells stand at 0 to gridSizeY - 1: ten rows give 10 * 0.5 -
        // 0.5 = 4.5.
        const float a = static_cast<float>(gridSizeY) * 0.5f - 0.5f;
        const engine::Screen& screen = runtime().screen();
        const float ratio = screen.height() > 0 ? static_cast<float>(screen.width()) / static_cast<float>(screen.height()) : 1;
        camera->gameObject().SetWorldPosition({a * ratio, 10, a});
        camera->orthographicSize = static_cast<float>(gridSizeY) * 0.5f;
    }
}

void GridPlayground::CreateVisibleGrid() {
    engine::SceneObject* cellTemplate = visibleGridCellTemplate.get();
    if (map == nullptr || cellTemplate == nullptr) return;
    const int w = map->width, h = map->height;
    for (int i = 0; i < w; ++i) {
        for (int j = 0; j < h; ++j) {
            engine::SceneObject* cell = runtime().resources().Instantiate(*cellTemplate);
            if (cell == nullptr) continue;
            cell->SetWorldPosition({static_cast<float>(i), 0, static_cast<float>(j)});
            cell->transform().localEulerAngles = {};
            cell->transform().localScale = {0.92f, 1, 0.92f};
            // Stored row by row with the same formula as CellAt: with w = 10, column 3 of row 2 is
            // slot 3 + 2 * 10 = 23.
            visibleCells[static_cast<std::size_t>(i + j * w)] = cell;
            MapNode* node = map->GetNode(i, j);
            auto* wrapper = cell->GetComponent<MapNodeWrapper>();
            if (wrapper != nullptr) {
                wrapper->theNode = node;
                node->DynamicObstacle = false;
            }
            Paint(cell, kFreeColor);
            // Lays a wall with two free columns at either end. On a 10 by 10 map it covers columns
            // 2 to 7 of row 7, between the start at (5, 6) and the goal at (5, 8), so a path has
            // to go round it.
            if (i >= 2 && i < w - 2 && j == h - 3) {
                node->DynamicObstacle = true;
                Paint(cell, kBlockedColor);
            }
            if (j == 6 && i == w / 2) {
                start = node;
                startGO = cell;
            } else if (i == w / 2 && j == h - 2) {
                goal = node;
                goalGO = cell;
            }
        }
    }
    ColorStartAndEnd();
}

void GridPlayground::Update() {
    if (!m_EditMode) return;
    engine::Runtime& rt = runtime();
    engine::Camera* camera = m_Cam.get();
    // The pointer is tested as held, not as just pressed, so a drag edits the cells it crosses,
    // one pick a frame.
    if (camera == nullptr || !rt.input().pointerHeld()) return;
    const engine::Ray ray = camera->ScreenPointToRay(rt.input().pointerPosition());
    std::optional<engine::RaycastHit> hit = rt.physics().Raycast(ray, kPickDistance);
    if (!hit || hit->object == nullptr) return;
    auto* wrapper = hit->object->GetComponent<MapNodeWrapper>();
    if (wrapper == nullptr || wrapper->theNode == nullptr) return;
    Pick(*hit->object, *wrapper->theNode);
}

void GridPlayground::OnDestroy() {
    // The map owns the nodes that the wrappers, start, goal and pathNodes point at, so these links
    // are dropped before the map goes.
    for (const widgets::ObjectRef& ref : visibleCells) {
        engine::SceneObject* cell = ref.get();
        if (cell == nullptr) continue;
        if (auto* wrapper = cell->GetComponent<MapNodeWrapper>()) wrapper->theNode = nullptr;
    }
    start = nullptr;
    goal = nullptr;
    pathNodes.clear();
}

void GridPlayground::Pick(engine::SceneObject& cell, MapNode& node) {
    switch (pickMode) {
        case PickMode::Obstacle:
            node.DynamicObstacle = true;
            Paint(&cell, kBlockedColor);
            break;
        case PickMode::ClearObstacle:
            node.DynamicObstacle = false;
            Paint(&cell, kFreeColor);
            break;
        case PickMode::Start:
            // The old cell is repainted before startGO moves on; afterwards startGO no longer
            // leads to it and it would stay red.
            Paint(startGO.get(), kFreeColor);
            start = &node;
            startGO = &cell;
            Paint(&cell, kStartColor);
            break;
        case PickMode::Goal:
            Paint(goalGO.get(), kFreeColor);
            goal = &node;
            goalGO = &cell;
            Paint(&cell, kGoalColor);
            break;
    }
}

void GridPlayground::OnGUI(ImmediateGui& gui) {
    if (!m_EditMode) return;
    const float screenWidth = static_cast<float>(runtime().screen().width());
    gui.BeginGroup({screenWidth - kPanelWidth, 0, kPanelWidth, kPanelHeight});
    gui.Box({0, 0, kPanelWidth, kPanelHeight}, "Path Finding");
    if (gui.Button({5, 30, 130, 25}, "Run A-Star")) {
        ResetPath();
        FindPath();
    }
    if (gui.Button({5, 65, 130, 25}, "Reset Path")) ResetPath();
    gui.Label({5, 105, 130, 20}, "Mouse Mode");
    static const std::vector<std::string> kModes = {"Block Tile", "Unblock", "Set Start", "Set Goal"};
    const int chosen = gui.SelectionGrid({0, 125, 140, 50}, selectedMode, kModes, 2);
    // The index is cast straight to PickMode, so kModes must keep the order of its values; an
    // answer outside 0 to 3 leaves the mode as it was.
    if (chosen >= 0 && chosen < static_cast<int>(kModes.size())) {
        selectedMode = chosen;
        pickMode = static_cast<PickMode>(chosen);
    }
    gui.Label({5, 185, 140, 20}, "Heuristic: Dist * " + text::Format("{0:n2}", heuristicWeight));
    heuristicWeight = gui.HorizontalSlider({5, 205, 140, 20}, heuristicWeight, 0, 5);
    colorOpenList = gui.Toggle({5, 230, 140, 20}, colorOpenList, "Show Open Nodes");
    colorClosedList = gui.Toggle({5, 250, 140, 20}, colorClosedList, "Show Closed Nodes");
    gui.EndGroup();
}

void GridPlayground::SetObstacle(ObstacleType _ObstacleType, int _X, int _Y, bool _obstacle) {
    if (map == nullptr) return;
    if (MapNode* node = map->GetNode(_X, _Y)) ApplyObstacle(*node, _ObstacleType, _obstacle);
}

void GridPlayground::ClearObstacle(ObstacleType _ObstacleType) {
    if (map == nullptr) return;
    for (MapNode& node : map->nodes) ApplyObstacle(node, _ObstacleType, false);
}

// Needs a node between the two ends: a path of start, A, goal gives A, while a path of two
// neighbours or an empty result gives null. The result replaces pathNodes, so a path kept from
// FindPath is lost.
MapNode* GridPlayground::GetNextNode(MapNode& _Start, MapNode& _Goal) {
    if (map == nullptr) return nullptr;
    map->Reset();
    pathNodes = search.Search(_Start, _Goal, *map, heuristicWeight);
    return pathNodes.size() >= 3 ? pathNodes[1] : nullptr;
}

void GridPlayground::FindPath() {
    if (start == nullptr || goal == nullptr || map == nullptr) return;
    map->Reset();
    pathNodes = search.Search(*start, *goal, *map, heuristicWeight);
    // A node's position holds column and row in x and y, although its cell stands at x and z in
    // the world.
    for (MapNode* node : pathNodes)
        Paint(CellAt(static_cast<int>(node->position.x), static_cast<int>(node->position.y)), kPathColor);
    ColorStartAndEnd();
}

void GridPlayground::ResetPath() {
    ForEachCell([&](engine::SceneObject& cell, MapNode& node) {
        const bool blocked = cell.GetComponent<MapNodeWrapper>() != nullptr && node.DynamicObstacle;
        if (!blocked) Paint(&cell, kFreeColor);
    });
    ColorStartAndEnd();
}

void GridPlayground::ColorStartAndEnd() {
    Paint(goalGO.get(), kGoalColor);
    Paint(startGO.get(), kStartColor);
}

void GridPlayground::ResetGrid() {
    ForEachCell([&](engine::SceneObject& cell, MapNode& node) {
        if (auto* wrapper = cell.GetComponent<MapNodeWrapper>()) {
            wrapper->theNode = &node;
            node.DynamicObstacle = false;
        }
        Paint(&cell, kFreeColor);
    });
}

void GridPlayground::ForEachCell(const std::function<void(engine::SceneObject&, MapNode&)>& visit) {
    if (map == nullptr) return;
    for (int x = 0; x < map->width; ++x)
        for (int y = 0; y < map->height; ++y)
            if (engine::SceneObject* cell = CellAt(x, y)) visit(*cell, *map->GetNode(x, y));
}

engine::SceneObject* GridPlayground::CellAt(int x, int y) const {
    // x needs its own bounds test: with a width of 10, (10, 2) would give slot 30, which belongs
    // to (0, 3).
    if (map == nullptr || x < 0 || y < 0 || x >= map->width || y >= map->height) return nullptr;
    const std::size_t index = static_cast<std::size_t>(x + y * map->width);
    return index < visibleCells.size() ? visibleCells[index].get() : nullptr;
}

void GridPlayground::Paint(engine::SceneObject* cell, const engine::Color& color) {
    if (cell == nullptr) return;
    if (auto* renderer = cell->GetComponent<engine::Renderer>()) {
        // The texture is cleared so that the cell shows the plain colour alone.
        renderer->material().mainTexture.clear();
        renderer->material().mainTextureColor = color;
    }
}

}  // namespace game
