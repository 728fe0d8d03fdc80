#pragma once
// Two trail lines along a route of N points: the done part, from the current
// position back to the start, and the remaining part, from the end back to the
// current position (read from the reversed route).

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class SplineTrailRenderer;

class NPCLineManager : public engine::Component {
public:
    SplineTrailRenderer* m_CompleteLine = nullptr;
    SplineTrailRenderer* m_LeaveLine = nullptr;
    std::vector<engine::Vector3> m_Points;
    std::vector<engine::Vector3> m_PointsInverse;
    int m_CurPos = 0;
    bool m_Init = false;

    // Once: entry i of the reversed route is point N - 2 - i, or point 0 when
    // that is below 1.
    void Init();
    // The current position (0 beyond N - 2 and below 0) and the points of both lines.
    void UpdateLine(int _Pos);
    // Init, UpdateLine at the current position, and both lines rebuilt.
    void UpdateWindow();

    GC_MESSAGES(engine::Component, engine::Method("UpdateWindow", &NPCLineManager::UpdateWindow))
};

}  // namespace game
