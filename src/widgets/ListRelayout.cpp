/*
 * Moves a list's bar off its value and back, so that its listeners run even when it already stood
 * at the top.
 */
#include "widgets/ListRelayout.h"

namespace widgets {

void ListRelayout::Expire(Panel* panel, ScrollView* view) {
    m_leftTime = kIdle;
    RelayFromTop(panel, view);
}

void ListRelayout::RelayFromTop(Panel* panel, ScrollView* view) {
    if (panel != nullptr) {
        panel->SetAlpha(0.999f);
        panel->SetAlpha(1);
    }
    if (view == nullptr) return;
    ScrollBar* bar = view->movement() == ScrollView::Movement::Horizontal ? view->horizontalScrollBar()
                                                                       : view->verticalScrollBar();
    if (bar != nullptr) {
        // Slider::SetValue ignores an unchanged value: a bar resting at 0 would notify no one
        // without this step.
        bar->SetValue(0.01f);
        bar->SetValue(0);
    }
    view->UpdateScrollbars(true);
    view->UpdatePosition();
    if (bar != nullptr) bar->SetValue(0);
}

}  // namespace widgets
