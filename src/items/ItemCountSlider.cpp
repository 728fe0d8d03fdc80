/*
 * Turns a slider's value into a whole count and a chosen count back into a value; the calls that
 * take a slider accept a null one.
 */
#include "items/ItemCountSlider.h"

#include <cmath>

#include "engine/SceneObject.h"

namespace game {

int ItemCountSlider::CountAt(float value, int positions) {
    if (!(value >= 0.0f)) value = 0.0f;  // NaN reads as the first position
    if (value > 1.0f) value = 1.0f;
    if (positions < 1) positions = 1;
    // Show sets 0.3 for 3 of 10, which reads back as floor(3.0 + 0.999) = 3, while 0.31 already
    // gives floor(3.1 + 0.999) = 4.
    const int count = static_cast<int>(std::floor(value * static_cast<float>(positions) + 0.999f));
    if (count < 1) return 1;
    return count > positions ? positions : count;
}

void ItemCountSlider::Show(widgets::Slider* slider, int chosen, int maximum) {
    if (slider == nullptr) return;
    if (maximum > 1) {
        slider->SetNumberOfSteps(maximum);
        slider->gameObject().SetActive(true);
    } else {
        slider->gameObject().SetActive(false);
    }
    slider->SetValue(maximum > 0 ? static_cast<float>(chosen) / static_cast<float>(maximum) : 0.0f);
}

void ItemCountSlider::Hide(widgets::Slider* slider) {
    if (slider != nullptr) slider->gameObject().SetActive(false);
}

int ItemCountSlider::Positions(const widgets::Slider* slider) {
    return slider != nullptr && slider->numberOfSteps() > 0 ? slider->numberOfSteps() : 1;
}

}  // namespace game
