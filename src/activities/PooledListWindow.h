#pragma once
// A window whose content is one scrolling list of pooled rows (PooledRowList),
// with a count badge on the lobby.  Rows are cloned from a hidden template row
// (prefab built) under the list's grid; a rebuild hides every row, draws the
// ones it needs again in order, lays the grid out and, 0.1 s later, re-lays
// the view from its top.  Row classes carry a bool m_isUse (row in use).

#include "engine/Resources.h"
#include "ui/PooledRowList.h"
#include "ui/WindowBase.h"
#include "widgets/PooledList.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Grid;
class Label;
class Panel;
class ScrollView;
}  // namespace widgets

namespace game {

class Vesk_IDManager;

class PooledListWindow : public WindowBase {
public:
    // The ids of a list's widgets.
    struct ListIds {
        int scrollView;
        int grid;
        int slotPrefab;
    };

    // Builds the scroll view (with its panel and vertical bar), the grid and
    // the hidden template row made by the prefab under the panel; returns the grid.
    static widgets::Grid* BuildList(engine::SceneObject& panel, const ListIds& ids, const char* prefabName,
                                    engine::Resources::PrefabBuilder buildRow);
    // Builds the lobby badge (hidden root, label inside) with the window's object.
    static void BuildLobbyNotice(engine::SceneObject& windowObject, int rootId, int labelId);

    void Update() override;

    // The list: scroll view, grid, hidden row template and the pool of rows.
    PooledRowList m_List;
    engine::SceneObject* m_LobbyNoticeCntLabelRoot = nullptr;
    widgets::Label* m_LobbyNoticeCntLabel = nullptr;

protected:
    void BindList(const Vesk_IDManager& ids, const ListIds& listIds);
    void BindLobbyNotice(const Vesk_IDManager& ids, int rootId, int labelId);

    // Hides every pooled row and marks it unused.
    template <class Row>
    void ClearList() {
        m_List.Begin();
        const widgets::PooledList& pool = m_List.pool();
        for (std::size_t i = 0; i < pool.size(); ++i) {
            if (engine::SceneObject* object = pool.row(i)) {
                if (Row* row = object->GetComponent<Row>()) row->m_isUse = false;
            }
        }
    }
    // The first unused row, or a new clone of the template; null without a template.
    template <class Row>
    Row* GetEmptySlot() {
        Row* row = m_List.Take<Row>();
        if (row != nullptr) row->m_isUse = true;
        return row;
    }
    // Lays the grid out and arms the view's re-lay.
    void FinishRebuild() { FinishRebuild(true); }
    // Lays the grid out; arms the view's re-lay (which brings the list back
    // to its top) only when asked.
    void FinishRebuild(bool armRelayout);
    // Hides the badge for a count of 0 or less; otherwise shows it with the count.
    void ShowLobbyNotice(int count);
};

}  // namespace game
