#pragma once
// A slider or gauge with a value in 0..1 (1 at creation).  With two or more
// steps the value snaps to k / (steps - 1).  Change receivers run synchronously
// whenever the value changes, also when code sets it; they get the new value.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "widgets/MessageReceiverList.h"

namespace widgets {

class Slider : public engine::Component {
public:
    float value() const { return m_value; }
    // Clamps to 0..1 (NaN gives 0), snaps to the steps, and notifies on a change.
    void SetValue(float value);

    // 0 or 1: continuous.
    int numberOfSteps() const { return m_numberOfSteps; }
    void SetNumberOfSteps(int steps);

    void AddOnChange(std::function<void(float)> callback) { m_onChange.push_back(std::move(callback)); }
    // Sends the method by name, with the new value, to the target on every change.
    void AddOnChangeMessage(engine::SceneObject* target, std::string method);

private:
    float Snap(float value) const;

    float m_value = 1;
    int m_numberOfSteps = 0;
    std::vector<std::function<void(float)>> m_onChange;
    MessageReceiverList m_receivers;
};

}  // namespace widgets
