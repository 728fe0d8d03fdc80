/*
 * Fetches a ranking from the server and shows it as pooled rows. The first opening or a refresh
 * press starts Req_Ranking, which sends "logbridgeranking" under a send guard, and
 * RES_logbridgeranking turns the answer into a new m_RankingList and redraws. Drawing reads that
 * list alone, so the last good ranking stays up while a request runs or after one fails.
 */
#include "raids/LogbridgeSimpleRankingWindow.h"

#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "raids/SimpleRankingSlot.h"
#include "social/SocialRequest.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"

namespace game {

void LogbridgeSimpleRankingWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "LogbridgeRankingPanel", kMainPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "ListReflashBtn", kRefreshButtonId);
    panel->runtime().resources().RegisterPrefab("SimpleRankingRow", &SimpleRankingSlot::BuildRow);
    PooledRowList::BuildWidgets(*panel, kScrollViewId, kGridId, kRowTemplateId, "SimpleRankingRow");
}

void LogbridgeSimpleRankingWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kMainPanelId);
    ids->SetButtonEvent(kRefreshButtonId, &gameObject(), "ClickListReflash");
    m_Rows.Bind(*ids, kScrollViewId, kGridId, kRowTemplateId);
}

void LogbridgeSimpleRankingWindow::OpenWindow() {
    InitGUI();
    if (m_CallOnce) {
        // Lowered before the request starts, so later openings show the held list and a new fetch
        // needs the refresh button.
        m_CallOnce = false;
        StartTask(Req_Ranking());
    }
    UpdateWindow();
    if (m_MainPanel != nullptr) m_MainPanel->BringIn();
    m_isVisible = true;
}

void LogbridgeSimpleRankingWindow::CloseWindow() {
    if (m_MainPanel != nullptr) m_MainPanel->Dismiss();
    m_isVisible = false;
}

void LogbridgeSimpleRankingWindow::Update() { m_Rows.Tick(runtime().time().deltaTime); }

void LogbridgeSimpleRankingWindow::ClickListReflash() {
    const float now = static_cast<float>(runtime().time().time);
    // After a press accepted at 10.0 s, one at 12.0 is dropped and one at 12.1 passes. The fetch
    // made on opening does not move this time.
    if (now - fLastReflashTime <= kRefreshSeconds) return;
    fLastReflashTime = now;
    StartTask(Req_Ranking());
}

void LogbridgeSimpleRankingWindow::ClearList() { m_Rows.Begin(); }

SimpleRankingSlot* LogbridgeSimpleRankingWindow::GetEmptySlot() { return m_Rows.Take<SimpleRankingSlot>(); }

// Rows are taken between Begin and End, in list order; an entry for which the pool gives no row is
// skipped.
void LogbridgeSimpleRankingWindow::UpdateWindow() {
    ClearList();
    for (const SimpleRankingData& entry : m_RankingList)
        if (SimpleRankingSlot* row = GetEmptySlot()) row->SetData(entry);
    m_Rows.End();
}

engine::Task LogbridgeSimpleRankingWindow::Req_Ranking() {
    engine::Task ranking = REQ_logbridgeranking();
    co_await std::move(ranking);
}

engine::Task LogbridgeSimpleRankingWindow::REQ_logbridgeranking() {
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("logbridgeranking"));
    // While an earlier send still holds the guard this ends without sending. The hold is a local
    // of the coroutine, so it lasts until the awaited send is over.
    if (!hold) co_return;
    engine::Task send = SocialRequest::Send("logbridgeranking", {});
    co_await std::move(send);
}

std::string LogbridgeSimpleRankingWindow::RES_logbridgeranking(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
        return _Result;
    }
    if (_Result != "1") return _Result;
    AnswerRecords records = AnswerRecords::Parse(_text);
    std::vector<SimpleRankingData> entries;
    for (std::size_t i = 0; i < records.size(); ++i) {
        AnswerRecord& record = records[i];
        if (!record.Require(3)) continue;
        // Points are read as 64-bit: a total beyond the 32-bit range is kept, not refused.
        entries.push_back({static_cast<int>(i) + 1, record.Text(0), record.Text(1), record.Long(2)});
    }
    // One bad record refuses the whole answer. The entries are still in a local here, so the shown
    // list is untouched.
    if (records.anyFailed()) {
        runtime().log().Warning("logbridgeranking: " + records.firstError());
        SocialRequest::PlainBox("");
        return "0";
    }
    m_RankingList = std::move(entries);
    UpdateWindow();
    return _Result;
}

}  // namespace game
