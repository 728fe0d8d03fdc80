/*
 * Shows a long item list through a few line views. Adding or clearing items and scrolling the
 * linked view all lead to Refresh, which makes missing views, works out the first item from the
 * drag amount and rebinds every view.
 */
#include "widgets/RecyclingGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace widgets {

void RecyclingGrid::SetScrollView(ScrollView* view) {
    m_view = view;
    if (view == nullptr) return;
    ObjectRef self(&gameObject());
    // The scroll view may outlive the grid, so the callback checks the grid's object before it
    // touches this.
    view->AddOnPositionChanged([self, this] {
        if (self.get() != nullptr) Refresh();
    });
}

void RecyclingGrid::AddItem(std::shared_ptr<CellData> item, bool refresh) {
    m_items.push_back(std::move(item));
    if (refresh) Refresh();
}

void RecyclingGrid::ClearItems(bool refresh) {
    m_items.clear();
    if (refresh) Refresh();
}

std::vector<LineView*> RecyclingGrid::views() const {
    std::vector<LineView*> out;
    for (const auto& v : m_views)
        if (LineView* view = v.get()) out.push_back(view);
    return out;
}

LineView* RecyclingGrid::MakeView() {
    engine::SceneObject* original = m_template.get();
    if (original == nullptr) return nullptr;
    engine::SceneObject* clone = runtime().resources().Instantiate(*original, &gameObject());
    LineView* view = clone != nullptr ? clone->GetComponent<LineView>() : nullptr;
    if (view != nullptr) m_views.emplace_back(view);
    return view;
}

void RecyclingGrid::Refresh() {
    // Dead views go first, as the binding loop below uses the pointers unchecked.
    std::erase_if(m_views, [](const ComponentRef<LineView>& v) { return v.get() == nullptr; });
    const int count = Count();
    const int shown = std::min(std::max(viewCount, 0), count);
    while (static_cast<int>(m_views.size()) < shown)
        if (MakeView() == nullptr) break;
    const float position = m_view ? m_view->dragAmount().y : 0.f;
    // With 20 items, 8 shown and a drag amount of 0.5, this is 0.5 * 12 = 6, so items 6 to 13
    // show. At 1 it is 12, which keeps the last index at 19.
    m_first = static_cast<int>(std::lround(position * static_cast<float>(count - shown)));
    for (int k = 0; k < static_cast<int>(m_views.size()); ++k) {
        LineView* view = m_views[static_cast<std::size_t>(k)].get();
        engine::SceneObject& obj = view->gameObject();
        if (k >= shown) {
            obj.SetActive(false);
            continue;
        }
        const int item = m_first + k;
        obj.SetActive(true);
        obj.transform().localPosition.y = -cellHeight * static_cast<float>(item);
        view->UpdateData(m_items[static_cast<std::size_t>(item)].get());
    }
}

}  // namespace widgets
