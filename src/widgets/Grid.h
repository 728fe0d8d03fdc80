#pragma once
// A grid that lays its children out in cells.  Reposition places the children
// (active ones only while hideInactive is set, and never one that is being
// destroyed) in order, optionally sorted by object name: along a row for the
// horizontal arrangement, cell i at x = cellWidth * column, y = -cellHeight * row,
// wrapping after maxPerLine cells (0 = one line); the vertical arrangement runs
// down the columns instead.  z is kept.  Setting repositionNow re-lays the grid
// in its next Update.

#include <vector>

#include "engine/Component.h"

namespace engine {
class SceneObject;
}

namespace widgets {

class Grid : public engine::Component {
public:
    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, ByName };

    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;
    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    bool hideInactive = true;
    bool repositionNow = false;

    void Reposition();
    // The children Reposition places, in placement order.
    std::vector<engine::SceneObject*> GetChildList() const;

    void Update() override;
};

}  // namespace widgets
