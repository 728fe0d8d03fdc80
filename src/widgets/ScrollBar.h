#pragma once
// A scroll bar: a slider whose value is the scroll position of the scroll view
// it is attached to (0 = top / left, 1 = the end).  It starts at the top.

#include "widgets/Slider.h"

namespace widgets {

class ScrollBar : public Slider {
public:
    ScrollBar() { SetValue(0); }

    // The visible part of the content, 0..1.
    float barSize() const { return m_barSize; }
    void SetBarSize(float size) { m_barSize = size < 0 ? 0 : (size > 1 ? 1 : size); }

private:
    float m_barSize = 1;
};

}  // namespace widgets
