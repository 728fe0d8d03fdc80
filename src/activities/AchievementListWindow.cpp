/*
 * Runs the achievement window: it keeps the counts in the ACV table, lists them in pooled rows,
 * and talks to the server about counts and rewards. State arrives as positional texts through the
 * two LoadDB methods, grows through AddAchievementCnt, and is reported by REQ_summitAchive when
 * the window opens. A reward tap goes from the slot to ClickRewardBtn and
 * REQ_GetAchievementReward, and its answer comes back in RES_GetAchievementReward. The request
 * stores the sent index for the answer, because the selected slot may have changed in between.
 */
#include "activities/AchievementListWindow.h"

#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "activities/AchievementListSlot.h"
#include "activities/ActivityAnswer.h"
#include "activities/FailAnswer.h"
#include "activities/PositionalStateText.h"
#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/SendGuard.h"
#include "core/WindowWidgets.h"
#include "data/ActivityRows.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "platform/Analytics.h"
#include "text/Format.h"
#include "text/Split.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"

namespace game {

namespace {

// Null without a table manager. The entries themselves can be empty too, so each loop over them
// checks the slot as well.
TableSlots<AchievementTable>* AchievementRows() {
    return Main::m_GameTableManager ? &Main::m_GameTableManager->m_ACV : nullptr;
}

}  // namespace

// Creates the widgets under the ids that OnInitGUI later looks up; both must use the same
// constants.
engine::SceneObject* AchievementListWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "AchievementListPanel", kPanelId);
    // Rows are listed in ascending order of their names, which carry their sort keys.
    BuildList(*panel, {kScrollViewId, kGridId, kSlotPrefabId}, AchievementListSlot::kPrefabName,
              &AchievementListSlot::BuildRow)
        ->sorting = widgets::Grid::Sorting::ByName;
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    // The lobby badge and the lobby's button belong to the lobby screen; they live with their owner.
    BuildLobbyNotice(windowObject, kLobbyNoticeRootId, kLobbyNoticeLabelId);
    WindowWidgets::Element(windowObject, "LobbyAchievementBtn", kLobbyButtonId)->AddComponent<widgets::Button>();
    return panel;
}

void AchievementListWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    BindList(*ids, {kScrollViewId, kGridId, kSlotPrefabId});
    // The target methods are given as text, so the compiler does not notice when a method is
    // renamed and this text is not.
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    ids->SetButtonEvent(kLobbyButtonId, &gameObject(), "OpenWindow");
    BindLobbyNotice(*ids, kLobbyNoticeRootId, kLobbyNoticeLabelId);
}

// Counters.

void AchievementListWindow::AddAchievementCnt(int _iAchievementType, int _AddCnt) {
    // An unknown type, or a call before the tables exist, is ignored. The badge is not recounted
    // here; UpdateNoticeOnly or UpdateList does that.
    GameTableManager* tables = Main::m_GameTableManager;
    AchievementTable* row = tables ? tables->Find_ACV_Table(_iAchievementType) : nullptr;
    if (row == nullptr) return;
    // Counts only grow over an account's life; a sum past the int range stays at its top.
    const std::int64_t sum = std::int64_t{row->m_CurCnt} + _AddCnt;
    row->m_CurCnt = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

// Writes the counts in table order, without indexes: counts 3, an empty line and 7 give "3,0,7".
// The position alone tells which achievement a number belongs to, so no line may be left out.
// Without a table the text is empty.
std::string AchievementListWindow::CreateAchievementString() {
    std::vector<std::string> counts;
    if (TableSlots<AchievementTable>* rows = AchievementRows()) {
        // A table line without a row keeps its position with a count of 0.
        for (const auto& slot : *rows) counts.push_back(std::to_string(slot ? slot->m_CurCnt : 0));
    }
    return text::Join(counts, ",");
}

// Shared by both loads; the member pointer chooses whether the numbers go into the reached counts
// or the rewards already taken. A text that does not fit the table is only logged, and loading
// goes on.
void AchievementListWindow::LoadPositionalCounts(const std::string& text, int AchievementTable::*field,
                                                 const char* what) {
    TableSlots<AchievementTable>* rows = AchievementRows();
    if (rows != nullptr && !PositionalStateText::Apply(text, *rows, field))
        runtime().log().Warning(std::string("achievement ") + what + " text does not match the ACV table");
}

void AchievementListWindow::LoadDBAchievementState(const std::string& _strState) {
    LoadPositionalCounts(_strState, &AchievementTable::m_CurCnt, "count");
}

void AchievementListWindow::LoadDBAchievementGetRewardState(const std::string& _strState) {
    LoadPositionalCounts(_strState, &AchievementTable::m_CurGetRewardCnt, "reward");
}

// Recounts the claimable rewards straight from the table and redraws the badge, without building
// rows, so it also works while the window is closed.
void AchievementListWindow::UpdateNoticeOnly() {
    m_LobbyNoticeCnt = 0;
    if (TableSlots<AchievementTable>* rows = AchievementRows()) {
        for (const auto& slot : *rows) {
            if (!slot) continue;
            const int claimable = slot->AvailableRewardCnt();
            if (claimable > 0) m_LobbyNoticeCnt += claimable;
        }
    }
    UpdateLobbyNoticeCnt();
}

// Window.

void AchievementListWindow::OpenWindow() {
    // The rows are drawn from the local counts before the report is started, so the list does not
    // depend on the server's answer.
    UpdateList();
    SummitAchievement();
    if (Main::m_Analytics) Main::m_Analytics->LogScreen("Achievement");
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
}

void AchievementListWindow::CloseWindow() {
    // Rebuilding on close counts the badge again from zero, so it reflects rewards claimed while
    // the window was open.
    UpdateList();
    if (m_MainPanel) m_MainPanel->Dismiss();
    m_isVisible = false;
}

void AchievementListWindow::UpdateList() {
    // Has to come before the rows are filled: each slot adds its claimable rewards to this count
    // while it draws itself.
    m_LobbyNoticeCnt = 0;
    ClearList<AchievementListSlot>();
    if (TableSlots<AchievementTable>* rows = AchievementRows()) {
        for (auto& row : *rows) {
            if (!row) continue;
            AchievementListSlot* slot = GetEmptySlot<AchievementListSlot>();
            if (slot == nullptr) break;
            // The slot receives a pointer into the table, so the entry must stay in place for as
            // long as the slot shows it.
            slot->SetData(&row.value());
        }
    }
    // Runs after the loop because each row gets its sort name during SetData; the badge follows,
    // once the rows have added their counts.
    FinishRebuild();
    UpdateLobbyNoticeCnt();
}

void AchievementListWindow::UpdateLobbyNoticeCnt() { ShowLobbyNotice(m_LobbyNoticeCnt); }

void AchievementListWindow::ClickRewardBtn(AchievementListSlot* _Slot) {
    // Set before the task starts, since the task reads the selected slot to find its row.
    m_CurSelectedUpdateSlot = _Slot;
    StartTask(REQ_GetAchievementReward());
}

void AchievementListWindow::SummitAchievement() { StartTask(REQ_summitAchive()); }

// Requests.

engine::Task AchievementListWindow::REQ_GetAchievementReward() {
    // The claim names the row selected by its tap: a claim on another row,
    // tapped while this one waits at the gate, carries its own index.
    const AchievementTable* row = m_CurSelectedUpdateSlot ? m_CurSelectedUpdateSlot->m_pACV : nullptr;
    // The index is copied at once, so a later tap cannot change this claim. With -1 for no row,
    // the answer can still set the gold but updates no achievement.
    const int acvIndex = row ? row->index : -1;
    // The hold is keyed by command and row: a second tap on the same row is dropped while claims
    // on different rows can wait side by side. It is a local of the coroutine, so it lasts until
    // the request below has finished.
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("getachievementreward", acvIndex));
    if (!hold) co_return;  // this row's claim is under way
    if (Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "getachievementreward";
    request.keys = [this, acvIndex](RequestDictionary& dictionary) {
        // Requests go one at a time through the gate, so the answer that
        // comes next is this claim's.
        m_SentACVIndex = acvIndex;
        dictionary.Add("ACVIndex", acvIndex);
    };
    co_await Main::m_PHPServerLayer->SendRequest(std::move(request));
}

engine::Task AchievementListWindow::REQ_summitAchive() {
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("summitAchive"));
    if (!hold) co_return;  // a report is under way
    if (Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "summitAchive";
    // The text is built when the keys are asked for, not when the task starts, so it carries the
    // counts as they stand at that moment.
    request.keys = [this](RequestDictionary& dictionary) {
        dictionary.Add("NewAchievementState", CreateAchievementString());
    };
    co_await Main::m_PHPServerLayer->SendRequest(std::move(request));
}

std::string AchievementListWindow::RES_GetAchievementReward(const std::string& _Result, const std::string& _text) {
    // A refused claim hands its code back and leaves gold and counts untouched.
    if (!FailAnswer::Accepted(_Result)) return _Result;

    // Every record is read before anything is applied: a damaged answer
    // credits nothing, as a refusal does.
    std::string reason;
    const auto credits = ActivityAnswer::ReadRecords<std::pair<std::int64_t, int>>(
        _text,
        [](AnswerRecord& record, std::pair<std::int64_t, int>& credit) {
            // Field 1 is the gold balance after the payment, field 2 the number of rewards paid,
            // which may not be negative.
            credit = {record.Long(1), record.IntInRange(2, 0, std::numeric_limits<int>::max())};
            return true;
        },
        &reason);
    // The row named in the request, whichever row is selected by now.
    GameTableManager* tables = Main::m_GameTableManager;
    AchievementTable* row = tables != nullptr && m_SentACVIndex != -1 ? tables->Find_ACV_Table(m_SentACVIndex) : nullptr;
    // Summed in 64 bits, starting from the rewards already taken, so the check against the int
    // limit below sees the true total instead of one that has wrapped.
    std::int64_t paidTotal = row ? row->m_CurGetRewardCnt : 0;
    if (!credits) return FailAnswer::Damaged(*this, "getachievementreward", reason);
    for (const auto& credit : *credits) paidTotal += credit.second;
    if (paidTotal > std::numeric_limits<int>::max())
        return FailAnswer::Damaged(*this, "getachievementreward", "paid count too large");
    // Gold is replaced while the paid count is added up. Records of 5000 gold with 1 paid and 5200
    // gold with 2 paid leave 5200 gold and 3 more rewards taken.
    for (const auto& [gold, paid] : *credits) {
        if (Main::m_UserData && Main::m_UserData->m_GoldController) Main::m_UserData->m_GoldController->SetValue(gold);
        if (row != nullptr) row->m_CurGetRewardCnt += paid;
    }
    // The raised paid count changes what is still claimable, so the row's button and text have to
    // be drawn again.
    RefreshSlotsOf(row);
    return _Result;
}

// Finds the slots by comparing their table pointer with the row. Pool entries not in use are
// passed over, as they may still point to a row they showed earlier.
void AchievementListWindow::RefreshSlotsOf(const AchievementTable* row) {
    if (row == nullptr) return;
    const widgets::PooledList& pool = m_List.pool();
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (!pool.isInUse(i)) continue;
        engine::SceneObject* object = pool.row(i);
        AchievementListSlot* slot = object != nullptr ? object->GetComponent<AchievementListSlot>() : nullptr;
        if (slot != nullptr && slot->m_pACV == row) slot->UpdateWindow();
    }
}

std::string AchievementListWindow::RES_summitAchive(const std::string& _Result, const std::string&) {
    // The verdict is not used: accepted or not, the code goes back unchanged and no local count is
    // altered.
    FailAnswer::Accepted(_Result);
    return _Result;
}

}  // namespace game
