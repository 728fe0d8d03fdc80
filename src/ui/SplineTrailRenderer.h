#pragma once
// A textured trail drawn through a list of points.  Headless it keeps the
// points it was given and the geometry of its last build (the points, at most
// maxLength of them), which is what the route lines read and write.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class SplineTrailRenderer : public engine::Component {
public:
    // The most points the trail holds.
    int maxLength = 0;
    std::vector<engine::Vector3> points;

    // Rebuilds the geometry from the points.
    void CreateMesh();

    const std::vector<engine::Vector3>& builtPoints() const { return m_builtPoints; }
    int buildCount() const { return m_buildCount; }

private:
    std::vector<engine::Vector3> m_builtPoints;
    int m_buildCount = 0;
};

}  // namespace game
