#pragma once
// Puts the grid path search on screen: one cell object per grid node (clones
// of a cell template with a Renderer, a BoxCollider and a MapNodeWrapper),
// pointer picks that block and free cells and place the start and the goal,
// a small debug panel that runs the search and paints the path.  Without its
// edit mode it builds only the node map and serves SetObstacle,
// ClearObstacle and GetNextNode to other scripts.
//
// Cell colours: free white, blocked black, start red, goal green, path
// (0, 0, 0.8).  Painting gives the cell's material a plain colour texture.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "scene_scripts/AStar.h"
#include "scene_scripts/ObstacleType.h"
#include "scene_scripts/PathfindingMap.h"
#include "scene_scripts/PickMode.h"
#include "widgets/ComponentRef.h"
#include "widgets/ObjectRef.h"

namespace engine {
class Camera;
}

namespace game {

class ImmediateGui;
class MapNode;

class GridPlayground : public engine::Component {
public:
    static constexpr engine::Color kFreeColor{1, 1, 1, 1};
    static constexpr engine::Color kBlockedColor{0, 0, 0, 1};
    static constexpr engine::Color kStartColor{1, 0, 0, 1};
    static constexpr engine::Color kGoalColor{0, 1, 0, 1};
    static constexpr engine::Color kPathColor{0, 0, 0.8f, 1};
    static constexpr float kPickDistance = 100;
    static constexpr float kPanelWidth = 140;
    static constexpr float kPanelHeight = 280;

    widgets::ObjectRef visibleGridCellTemplate;
    int gridSizeX = 0;
    int gridSizeY = 0;
    std::vector<widgets::ObjectRef> visibleCells;
    std::unique_ptr<PathfindingMap> map;
    float heuristicWeight = 1;
    // What a pointer pick does: one mode for every playground of the program,
    // so a mode chosen on one panel picks the same on all.
    static inline PickMode pickMode = PickMode::Obstacle;
    widgets::ObjectRef startGO;
    widgets::ObjectRef goalGO;
    int selectedMode = 0;
    std::vector<MapNode*> pathNodes;
    bool colorOpenList = true;
    bool colorClosedList = true;
    MapNode* start = nullptr;
    MapNode* goal = nullptr;
    bool m_EditMode = true;
    widgets::ComponentRef<engine::Camera> m_Cam;

    // The search of this playground (its open and closed lists stay after a run).
    AStar search;

    void SetObstacle(ObstacleType _ObstacleType, int _X, int _Y, bool _obstacle);
    void ClearObstacle(ObstacleType _ObstacleType);
    // The second node of the path from _Start to _Goal when it has at least
    // three nodes, else null.
    MapNode* GetNextNode(MapNode& _Start, MapNode& _Goal);

    void FindPath();
    void ResetPath();
    void ColorStartAndEnd();
    void CreateVisibleGrid();
    void ResetGrid();

    // Draws the debug panel (edit mode only) and applies what the user did on it.
    void OnGUI(ImmediateGui& gui);

    void Start() override;
    void Update() override;
    // The cells may outlive the playground: their links into its map are cut.
    void OnDestroy() override;

    static void Paint(engine::SceneObject* cell, const engine::Color& color);

private:
    engine::SceneObject* CellAt(int x, int y) const;
    void Pick(engine::SceneObject& cell, MapNode& node);
    // Every cell that exists, with the map node at its column and row.
    void ForEachCell(const std::function<void(engine::SceneObject&, MapNode&)>& visit);
};

}  // namespace game
