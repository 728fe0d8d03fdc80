#pragma once
// A scroll view (its clipping panel is a Panel on the same object).  The scroll
// position is the drag amount, 0..1 per axis (0 = top / left, 1 = the end).
// Attached scroll bars and the drag amount follow each other: setting a bar's
// value scrolls the view, and UpdateScrollbars puts the bars on the drag amount.
// Listeners (a recycling grid) hear every change of the position.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "widgets/ComponentRef.h"
#include "widgets/ScrollBar.h"

namespace widgets {

class ScrollView : public engine::Component {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };

    Movement movement() const { return m_movement; }
    void SetMovement(Movement movement) { m_movement = movement; }

    ScrollBar* verticalScrollBar() const { return m_vertical.get(); }
    ScrollBar* horizontalScrollBar() const { return m_horizontal.get(); }
    void SetVerticalScrollBar(ScrollBar* bar);
    void SetHorizontalScrollBar(ScrollBar* bar);

    const engine::Vector2& dragAmount() const { return m_dragAmount; }
    // Scrolls to the position (each clamped to 0..1); with updateScrollbars the
    // bars follow at once.
    void SetDragAmount(float x, float y, bool updateScrollbars);
    // Back to the top-left, bars included.
    void ResetPosition();
    // Puts the bars on the current drag amount.
    void UpdateScrollbars(bool recalculateBounds = true);
    // Moves the content to the bars' position.
    void UpdatePosition();

    void AddOnPositionChanged(std::function<void()> callback) { m_onPositionChanged.push_back(std::move(callback)); }

private:
    void Attach(ScrollBar* bar);
    void OnBarChanged();
    void NotifyPosition();

    Movement m_movement = Movement::Vertical;
    ComponentRef<ScrollBar> m_vertical;
    ComponentRef<ScrollBar> m_horizontal;
    engine::Vector2 m_dragAmount;
    bool m_updatingBars = false;
    std::vector<std::function<void()>> m_onPositionChanged;
};

}  // namespace widgets
