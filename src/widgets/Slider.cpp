/*
 * Holds a value in 0..1, snapped to steps if there are any, and tells callbacks and then message
 * receivers when it changes.
 */
#include "widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"

namespace widgets {

float Slider::Snap(float value) const {
    value = std::isnan(value) ? 0.f : std::clamp(value, 0.f, 1.f);
    if (m_numberOfSteps > 1) {
        float last = static_cast<float>(m_numberOfSteps - 1);
        // With 5 steps, 0.3 becomes round(0.3 * 4) / 4 = 0.25.
        value = std::round(value * last) / last;
    }
    return value;
}

void Slider::SetValue(float value) {
    float snapped = Snap(value);
    if (snapped == m_value) return;
    // Stored before the callbacks run, since a listener such as ScrollView reads value() back.
    m_value = snapped;
    auto callbacks = m_onChange;
    for (auto& callback : callbacks) callback(m_value);
    m_receivers.Send(m_value);
}

void Slider::SetNumberOfSteps(int steps) {
    m_numberOfSteps = steps < 0 ? 0 : steps;
    SetValue(m_value);
}

void Slider::AddOnChangeMessage(engine::SceneObject* target, std::string method) {
    m_receivers.Add(target, std::move(method));
}

}  // namespace widgets
