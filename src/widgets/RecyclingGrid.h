#pragma once
// A recycling list: an ordered list of cell-data items shown through a few
// reused line views.  The views are clones of the line template (an object with
// a LineView component) made under the list's object as needed, at most
// viewCount of them.  Refresh binds them to the items around the scroll
// position of the linked scroll view (vertical drag amount 0 = the first items,
// 1 = the last ones): view k shows item first + k at local y = -cellHeight *
// (first + k); unused views are hidden.  The list never drops items itself.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "widgets/CellData.h"
#include "widgets/ComponentRef.h"
#include "widgets/LineView.h"
#include "widgets/ObjectRef.h"
#include "widgets/ScrollView.h"

namespace widgets {

class RecyclingGrid : public engine::Component {
public:
    int viewCount = 8;
    float cellHeight = 50;

    void SetLineTemplate(engine::SceneObject* lineTemplate) { m_template = lineTemplate; }
    // Refreshes whenever the view's scroll position changes.
    void SetScrollView(ScrollView* view);

    void AddItem(std::shared_ptr<CellData> item, bool refresh = true);
    void ClearItems(bool refresh = true);
    int Count() const { return static_cast<int>(m_items.size()); }
    const std::vector<std::shared_ptr<CellData>>& items() const { return m_items; }

    void Refresh();
    // The index of the item the first view shows.
    int firstShown() const { return m_first; }
    // The line views made so far (shown or hidden).
    std::vector<LineView*> views() const;

private:
    LineView* MakeView();

    ObjectRef m_template;
    ComponentRef<ScrollView> m_view;
    std::vector<std::shared_ptr<CellData>> m_items;
    std::vector<ComponentRef<LineView>> m_views;
    int m_first = 0;
};

}  // namespace widgets
