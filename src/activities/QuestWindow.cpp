/*
 * Lists the quests that the best cleared stage has opened and whose state is still 0 or 1, and
 * takes or claims them through the server. The quest table holds the state shared by everything
 * here: requests send a quest's index, and the answer handlers write the returned state back into
 * its table row. Taking a quest then refreshes one list row, while a claim rebuilds the whole list
 * and the lobby badge. The widgets must be built before OnInitGUI can bind them by id.
 */
#include "activities/QuestWindow.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "activities/ActivityAnswer.h"
#include "activities/PlayerProgress.h"
#include "activities/PositionalStateText.h"
#include "activities/QuestListSlot.h"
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
#include "items/MaterialItemManager.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"

namespace game {

namespace {

// Null while there is no table manager, so callers test the pointer before they walk the rows. A
// place in the table can also be empty, which is why the loops test each row again.
TableSlots<QuestTable>* QuestRows() { return Main::m_GameTableManager ? &Main::m_GameTableManager->m_QST : nullptr; }

// The list and the lobby badge share this test, so they agree on which quests count. The stage
// bound is inclusive: a quest with an opening stage of 30 appears once the best cleared stage is
// 30, and leaves when its state becomes 2.
bool IsListed(const QuestTable& quest) {
    return PlayerProgress::MaxClearStageIndex() >= quest.m_OpenMaxClearStageIndex && quest.m_CurQuestState <= 1;
}

QuestTable* FindQuest(int index) { return Main::m_GameTableManager ? Main::m_GameTableManager->Find_QST_Table(index) : nullptr; }

}  // namespace

engine::SceneObject* QuestWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "QuestPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    // The same three ids, in the same order, go to BindList in OnInitGUI; change them in both
    // places.
    BuildList(*panel, {kScrollViewId, kGridId, kSlotPrefabId}, QuestListSlot::kPrefabName, &QuestListSlot::BuildRow);
    // The lobby badge belongs to the lobby screen; it lives with its owner.
    BuildLobbyNotice(windowObject, kLobbyNoticeRootId, kLobbyNoticeLabelId);
    return panel;
}

// Binds by id what BuildWidgets created. Without an id manager nothing is bound, and m_MainPanel
// stays as it was.
void QuestWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    BindList(*ids, {kScrollViewId, kGridId, kSlotPrefabId});
    BindLobbyNotice(*ids, kLobbyNoticeRootId, kLobbyNoticeLabelId);
}

// Rebuilds the list from nothing: the old rows are cleared, a slot is filled for each listed quest
// in table order, and FinishRebuild closes the pass. The badge number is gathered on the way,
// which saves a second walk through the table.
void QuestWindow::UpdateWindow() {
    ClearList<QuestListSlot>();
    int complete = 0;
    if (TableSlots<QuestTable>* rows = QuestRows()) {
        for (auto& row : *rows) {
            if (!row || !IsListed(*row)) continue;
            QuestListSlot* slot = GetEmptySlot<QuestListSlot>();
            if (slot == nullptr) break;
            // The quest remembers its slot so that RES_GetQuest can refresh that row without
            // rebuilding the list.
            row->m_pQuestListSlot = slot;
            // The slot receives the address of the table's own row, not of a copy, so the row must
            // stay in place while the slot refers to it.
            slot->SetData(&row.value());
            if (row->m_isComplete) ++complete;
        }
    }
    FinishRebuild();
    ShowLobbyNotice(complete);
}

// Recounts the badge from the table without touching the list rows. With three listed quests of
// which two are complete, it shows 2.
void QuestWindow::UpdateLobbyNoticeCnt() {
    int complete = 0;
    if (TableSlots<QuestTable>* rows = QuestRows()) {
        for (const auto& row : *rows) {
            if (row && IsListed(*row) && row->m_isComplete) ++complete;
        }
    }
    ShowLobbyNotice(complete);
}

// Writes the states straight into m_CurQuestState. A text that does not fit the table is logged as
// a warning, and a missing table is passed over silently. Neither the list nor the badge is
// redrawn here.
void QuestWindow::LoadQuestStateString(const std::string& _strState) {
    TableSlots<QuestTable>* rows = QuestRows();
    if (rows != nullptr && !PositionalStateText::Apply(_strState, *rows, &QuestTable::m_CurQuestState))
        runtime().log().Warning("quest state text does not match the QST table");
}

// The match is on the drop stage alone; the quest's state and opening stage play no part. The
// result is also -1 when there is no table.
int QuestWindow::GetStageDropMITIndex(int _iStageIndex) {
    if (TableSlots<QuestTable>* rows = QuestRows()) {
        for (const auto& row : *rows) {
            if (row && row->m_MITDropStageIndex == _iStageIndex) return row->m_NeedMITIndex;
        }
    }
    return -1;
}

// One intent per command and quest: taking or claiming another quest waits
// at the request gate and is sent with its own quest's index.
engine::Task QuestWindow::SendQuestRequest(std::string command, int questIndex) {
    // The hold is a local of the coroutine, so it lasts across the awaited send and ends with the
    // task.
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent(command, questIndex));
    if (!hold) co_return;  // this quest's request is under way
    if (Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    // The command may be moved from here on, because the intent above was already built from it.
    request.command = std::move(command);
    // The index is captured by value, so filling in the keys does not depend on the quest row.
    request.keys = [questIndex](RequestDictionary& dictionary) { dictionary.Add("QuestIndex", questIndex); };
    co_await Main::m_PHPServerLayer->SendRequest(std::move(request));
}

// The index is read at the call, so the waiting task keeps no pointer to the row. A null quest
// sends -1.
engine::Task QuestWindow::REQ_GetQuest(QuestTable* _pQST) {
    return SendQuestRequest("getquest", _pQST ? _pQST->m_iIndex : -1);
}

// Its answer is handled by RES_GetMailBoxReward. The command is part of the intent, so taking and
// claiming the same quest are guarded separately.
engine::Task QuestWindow::REQ_GetQuestReward(QuestTable* _pQST) {
    return SendQuestRequest("getquestreward", _pQST ? _pQST->m_iIndex : -1);
}

// Stores the new state of each quest in the answer. A result that is not accepted goes back
// unchanged, and the records are all read before the first is applied, so a damaged answer changes
// no quest.
std::string QuestWindow::RES_GetQuest(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    std::string reason;
    const auto states = ActivityAnswer::ReadRecords<std::pair<int, int>>(
        _text,
        [](AnswerRecord& record, std::pair<int, int>& state) {
            // Field 1 is the quest index and field 2 its state; field 0 is not used.
            state = {record.Int(1), record.Int(2)};
            return true;
        },
        &reason);
    if (!states) {
        runtime().log().Warning("answer getquest refused: " + reason);
        return ActivityAnswer::Damaged();
    }
    for (const auto& [index, state] : *states) {
        QuestTable* quest = FindQuest(index);
        // An index without a table row is skipped, and the remaining records still apply.
        if (quest == nullptr) continue;
        quest->m_CurQuestState = state;
        if (quest->m_pQuestListSlot) quest->m_pQuestListSlot->UpdateWindow();
    }
    return _Result;
}

// Applies claimed quest rewards: ruby total, material state and quest state. As in RES_GetQuest,
// nothing is applied until the whole answer has been read.
std::string QuestWindow::RES_GetMailBoxReward(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    struct Claim {
        int index = 0;
        int state = 0;
        std::int32_t jewelTotal = 0;
        std::string materialState;
    };
    std::string reason;
    const auto claims = ActivityAnswer::ReadRecords<Claim>(
        _text,
        [](AnswerRecord& record, Claim& claim) {
            claim = {record.Int(1), record.Int(2), record.Int(3), std::string(record.Text(4))};
            return true;
        },
        &reason);
    if (!claims) {
        runtime().log().Warning("answer getquestreward refused: " + reason);
        return ActivityAnswer::Damaged();
    }
    UserData* user = Main::m_UserData;
    for (const Claim& claim : *claims) {
        // The answer carries the new total, not the gain: with 120 held and 150 answered, the
        // value becomes 150.
        if (user && user->m_JewelController) user->m_JewelController->SetValue(claim.jewelTotal);
        if (Main::m_MaterialItemManager) Main::m_MaterialItemManager->LoadMaterialItemStateString(claim.materialState);
        if (QuestTable* quest = FindQuest(claim.index)) quest->m_CurQuestState = claim.state;
        // Runs after the materials and the quest state are stored, so the rows are drawn from the
        // new values. A full rebuild is needed because a quest whose state went above 1 has to
        // leave the list.
        UpdateWindow();
    }
    return _Result;
}

}  // namespace game
