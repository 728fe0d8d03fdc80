/*
 * Keeps the drag amount and up to two scroll bars in step. A bar's change comes in through
 * OnBarChanged and is copied to the drag amount, while SetDragAmount goes the other way; both end
 * by notifying the listeners.
 */
#include "widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"

namespace widgets {

namespace {
float Clamp01(float v) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }
}  // namespace

void ScrollView::SetVerticalScrollBar(ScrollBar* bar) {
    m_vertical = bar;
    Attach(bar);
}

void ScrollView::SetHorizontalScrollBar(ScrollBar* bar) {
    m_horizontal = bar;
    Attach(bar);
}

void ScrollView::Attach(ScrollBar* bar) {
    if (bar == nullptr) return;
    // The bar may outlive this view; reach the view through its object.
    ObjectRef self(&gameObject());
    bar->AddOnChange([self, this](float) {
        if (self.get() != nullptr) OnBarChanged();
    });
}

void ScrollView::OnBarChanged() {
    if (m_updatingBars) return;
    UpdatePosition();
}

void ScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    m_dragAmount = {Clamp01(x), Clamp01(y)};
    if (updateScrollbars) UpdateScrollbars(false);
    NotifyPosition();
}

void ScrollView::ResetPosition() { SetDragAmount(0, 0, true); }

void ScrollView::UpdateScrollbars(bool /*recalculateBounds*/) {
    // Setting a bar calls back into OnBarChanged. Unguarded, the vertical bar's change would copy
    // the horizontal bar's old value over the new x before that bar is set.
    m_updatingBars = true;
    if (ScrollBar* v = m_vertical.get()) v->SetValue(m_dragAmount.y);
    if (ScrollBar* h = m_horizontal.get()) h->SetValue(m_dragAmount.x);
    m_updatingBars = false;
}

void ScrollView::UpdatePosition() {
    // An axis without a bar keeps its drag amount.
    if (ScrollBar* v = m_vertical.get()) m_dragAmount.y = v->value();
    if (ScrollBar* h = m_horizontal.get()) m_dragAmount.x = h->value();
    NotifyPosition();
}

void ScrollView::NotifyPosition() {
    // Iterating over a copy lets a callback add listeners, which first run on the next change.
    auto callbacks = m_onPositionChanged;
    for (auto& callback : callbacks) callback();
}

}  // namespace widgets
