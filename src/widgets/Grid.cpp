/*
 * Computes cell positions from child order. GetChildList filters and sorts, Reposition places the
 * result, and Update does so when asked by the flag.
 */
#include "widgets/Grid.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace widgets {

std::vector<engine::SceneObject*> Grid::GetChildList() const {
    std::vector<engine::SceneObject*> list;
    for (engine::SceneObject* child : gameObject().children()) {
        if (child->isDestroyed()) continue;
        if (hideInactive && !child->activeSelf()) continue;
        list.push_back(child);
    }
    if (sorting == Sorting::ByName)
        std::stable_sort(list.begin(), list.end(),
                         [](const engine::SceneObject* a, const engine::SceneObject* b) { return a->name() < b->name(); });
    return list;
}

void Grid::Reposition() {
    // A direct call also cancels a pending request.
    repositionNow = false;
    int line = 0;
    int cell = 0;
    for (engine::SceneObject* child : GetChildList()) {
        auto& pos = child->transform().localPosition;
        if (arrangement == Arrangement::Horizontal) {
            pos.x = cellWidth * static_cast<float>(cell);
            pos.y = -cellHeight * static_cast<float>(line);
        } else {
            pos.x = cellWidth * static_cast<float>(line);
            pos.y = -cellHeight * static_cast<float>(cell);
        }
        if (maxPerLine > 0 && ++cell >= maxPerLine) {
            cell = 0;
            ++line;
        } else if (maxPerLine <= 0) {
            ++cell;
        }
    }
}

void Grid::Update() {
    if (repositionNow) Reposition();
}

}  // namespace widgets
