/*
 * Runs the clan rows of a union tab: a server answer changes m_ClanList, and UpdateWindow redraws
 * the pooled rows from it. OnInitGUI must have bound the widgets by id before rows are drawn, and
 * Update ticks the pool every frame.
 */
#include "union/UnionClanListTab.h"

#include <algorithm>

#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "social/ClanListSlot.h"
#include "social/ClanRowParts.h"
#include "social/ClanWindowSupport.h"
#include "social/SocialRequest.h"

namespace game {

engine::SceneObject* UnionClanListTab::BuildTab(engine::SceneObject& windowObject, const char* name, Ids ids) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, name, ids.root);
    // The prefab is registered before BuildWidgets, which refers to it by the same name.
    panel->runtime().resources().RegisterPrefab("UnionClanRow", &ClanListSlot::BuildRow);
    PooledRowList::BuildWidgets(*panel, ids.scrollView, ids.grid, ids.rowTemplate, "UnionClanRow");
    return panel;
}

void UnionClanListTab::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObject = ids->FindObjectInID(m_Ids.root);
    m_Rows.Bind(*ids, m_Ids.scrollView, m_Ids.grid, m_Ids.rowTemplate);
}

// Only the data is emptied here; this function does not rebuild the rows, which is left to
// UpdateWindow.
void UnionClanListTab::ShowEmptied() {
    InitGUI();
    m_ClanList.clear();
    ClanRowParts::SetShown(m_MainPanelObject, true);
    m_isVisible = true;
}

void UnionClanListTab::CloseWindow() {
    ClanRowParts::SetShown(m_MainPanelObject, false);
    m_isVisible = false;
}

void UnionClanListTab::Update() { m_Rows.Tick(runtime().time().deltaTime); }

void UnionClanListTab::ClearList() { m_Rows.Begin(); }

ClanListSlot* UnionClanListTab::GetEmptySlot() { return m_Rows.Take<ClanListSlot>(); }

// A rebuild runs in a fixed order: Begin through ClearList, one Take per clan, then End. A clan
// for which the pool gives no slot is skipped, and the row's index is its position in m_ClanList.
void UnionClanListTab::UpdateWindow() {
    ClearList();
    for (std::size_t i = 0; i < m_ClanList.size(); ++i)
        if (ClanListSlot* row = GetEmptySlot()) row->SetData(m_ClanList[i], static_cast<int>(i), m_OwnerID);
    m_Rows.End();
}

std::string UnionClanListTab::ApplyListAnswer(const char* command, const std::string& _Result,
                                              const std::string& _text) {
    return ClanWindowSupport::ApplyClanList(*this, command, _Result, _text, &ClanData::FromUnionClanRecord, m_ClanList);
}

// Works in two passes: all records are read first, then clans are removed. One bad record
// therefore rejects the whole answer with the list untouched.
std::string UnionClanListTab::RemoveAnsweredClans(const char* command, const std::string& _text, int boxNumber) {
    AnswerRecords records = AnswerRecords::Parse(_text);
    std::vector<std::int32_t> removed;
    for (AnswerRecord& record : records)
        if (record.Require(1)) removed.push_back(record.Int(0));
    if (records.anyFailed()) return SocialRequest::Damaged(*this, command, records.firstError());
    // The box is shown once per record, even when the clan is no longer in the list. With clans 4,
    // 7, 9 and an answer naming 7 and 8, only 7 goes but the box is requested twice.
    for (std::int32_t clanIndex : removed) {
        auto found = std::find_if(m_ClanList.begin(), m_ClanList.end(),
                                  [clanIndex](const ClanData& clan) { return clan.m_ClanIndex == clanIndex; });
        if (found != m_ClanList.end()) m_ClanList.erase(found);
        if (boxNumber != 0) ClanWindowSupport::ShowNumbered(boxNumber);
    }
    UpdateWindow();
    return "1";
}

}  // namespace game
