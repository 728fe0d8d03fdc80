/*
 * Copies the leading points, at most maxLength, into the built geometry; a negative maxLength
 * counts as zero.
 */
#include "ui/SplineTrailRenderer.h"

#include <algorithm>

namespace game {

void SplineTrailRenderer::CreateMesh() {
    const std::size_t count = std::min(points.size(), static_cast<std::size_t>(std::max(maxLength, 0)));
    m_builtPoints.assign(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(count));
    ++m_buildCount;
}

}  // namespace game
