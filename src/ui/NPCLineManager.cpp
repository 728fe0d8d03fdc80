/*
 * Fills two trail renderers from one list of route points, split at m_CurPos, and rebuilds their
 * meshes. UpdateWindow keeps the needed order: Init makes the reversed list that UpdateLine reads,
 * and the meshes come last.
 */
#include "ui/NPCLineManager.h"

#include "ui/SplineTrailRenderer.h"

namespace game {

void NPCLineManager::Init() {
    // The reversed list is built once, so points changed later don't reach it while m_Init stays
    // set.
    if (m_Init) return;
    m_Init = true;
    const int count = static_cast<int>(m_Points.size());
    m_PointsInverse.resize(m_Points.size());
    for (int i = 0; i < count; ++i) {
        const int from = count - 2 - i;
        m_PointsInverse[static_cast<std::size_t>(i)] = m_Points[static_cast<std::size_t>(from < 1 ? 0 : from)];
    }
}

// With five points, position 2 fills the complete line with points 3, 2, 1, 0; position 4 counts
// as 0 and gives 1, 0.
void NPCLineManager::UpdateLine(int _Pos) {
    const int count = static_cast<int>(m_Points.size());
    m_CurPos = _Pos > count - 2 || _Pos < 0 ? 0 : _Pos;
    if (m_CompleteLine != nullptr) {
        m_CompleteLine->maxLength = count;
        m_CompleteLine->points.clear();
        // From the point after the position back to the start, within the route.
        for (int index = m_CurPos + 1; index >= 0; --index)
            if (index < count) m_CompleteLine->points.push_back(m_Points[static_cast<std::size_t>(index)]);
    }
    if (m_LeaveLine != nullptr) {
        m_LeaveLine->maxLength = count;
        m_LeaveLine->points.clear();
        const int inverseCount = static_cast<int>(m_PointsInverse.size());
        for (int index = count - 1 - m_CurPos; index >= 0; --index)
            if (index < inverseCount) m_LeaveLine->points.push_back(m_PointsInverse[static_cast<std::size_t>(index)]);
    }
}

void NPCLineManager::UpdateWindow() {
    Init();
    UpdateLine(m_CurPos);
    if (m_CompleteLine != nullptr) m_CompleteLine->CreateMesh();
    if (m_LeaveLine != nullptr) m_LeaveLine->CreateMesh();
}

}  // namespace game
