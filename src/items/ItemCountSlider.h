#pragma once
// The count slider of the refining, selling, crafting and extraction popups:
// as many positions as the largest count allowed, hidden when that is 1, and
// a value v in [0, 1] read as the whole part of v x positions + 0.999 (1 when
// that is 0).

#include "widgets/Slider.h"

namespace game {

class ItemCountSlider {
public:
    ItemCountSlider() = delete;

    // The count a slider value stands for, 1..positions (1 for no positions).
    static int CountAt(float value, int positions);
    // The slider of a count chosen out of `maximum`: shown with that many
    // positions when maximum > 1 (hidden otherwise) and set to chosen / maximum.
    static void Show(widgets::Slider* slider, int chosen, int maximum);
    static void Hide(widgets::Slider* slider);
    static int Positions(const widgets::Slider* slider);
};

}  // namespace game
