/*
 * Bounds a panel's alpha and finds an object's panel by climbing its parents.
 */
#include "widgets/Panel.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"

namespace widgets {

void Panel::SetAlpha(float alpha) {
    // NaN is tested first because std::clamp would pass it through.
    m_alpha = std::isnan(alpha) ? 0.f : std::clamp(alpha, 0.f, 1.f);
}

Panel* Panel::FindNearest(const engine::SceneObject& object, bool includeSelf) {
    const engine::SceneObject* at = includeSelf ? &object : object.parent();
    for (; at != nullptr; at = at->parent())
        if (auto* panel = at->GetComponent<Panel>()) return panel;
    return nullptr;
}

}  // namespace widgets
