#pragma once
// What the union's two clan tabs share (the member clans and the join
// requests): the clan rows of their list answers, the one-day filter, the row
// pool with its delayed re-lay and the list answer steps.  Each tab names its
// UI ids, its owner id for the clan row's buttons and its own commands.

#include <string>
#include <vector>

#include "core/SendGuard.h"
#include "social/ClanData.h"
#include "ui/PooledRowList.h"
#include "ui/WindowBase.h"

namespace game {

class ClanListSlot;

class UnionClanListTab : public WindowBase {
public:
    struct Ids {
        int root;
        int scrollView;
        int grid;
        int rowTemplate;
    };

    engine::SceneObject* m_MainPanelObject = nullptr;  // plain object, no panel animation
    PooledRowList m_Rows;
    std::vector<ClanData> m_ClanList;  // server order after the one-day filter

    void CloseWindow() override;
    void UpdateWindow() override;
    void Update() override;
    void ClearList();
    ClanListSlot* GetEmptySlot();

protected:
    UnionClanListTab(Ids ids, int ownerId) : m_Ids(ids), m_OwnerID(ownerId) {}

    // Builds the tab root, the scroll view, the grid and the clan row template.
    static engine::SceneObject* BuildTab(engine::SceneObject& windowObject, const char* name, Ids ids);
    void OnInitGUI() override;
    // Empties the list, shows the root and sets the visible flag.
    void ShowEmptied();

    // "0" empty box; "-2" empties; "1" refills (one-day filter) and rebuilds.
    std::string ApplyListAnswer(const char* command, const std::string& _Result, const std::string& _text);
    // For each record the first clan of the list whose index is field 0 is
    // removed, with the numbered box (0: none); then the rows are rebuilt.
    std::string RemoveAnsweredClans(const char* command, const std::string& _text, int boxNumber);

    // One guard for the tab's row and button requests; each names the clan it
    // acts on, so a tap on a second clan's row is sent after the first.
    SendGuard m_Guard;

private:
    Ids m_Ids;
    int m_OwnerID;
};

}  // namespace game
