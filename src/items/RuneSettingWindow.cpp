/*
 * Manages the rune slots of the hero on show: which are open, which rune goes in or comes out, and
 * which are bought with gold. A click stores its choice and starts a task; the task copies that
 * choice, and its key callback records what was really sent. The answer handlers then change the
 * sent hero and reopen the window on the hero now shown, who may be another one. Reopening
 * recomputes the slot count and the locks, so every change must be stored before it.
 */
#include "items/RuneSettingWindow.h"

#include <algorithm>

#include "activities/ActivityAnswer.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "data/CharInvenData.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "heroes/INNWindowManager.h"
#include "text/Clamp.h"
#include "text/Format.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "ui/CommonFuctions.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"

namespace game {

namespace {

constexpr int kNoFreeSlot = 206;
// Entry i belongs to filter button i, so the order must match the buttons. The last entry selects
// the low-grade filter, not a sort order.
constexpr const char* kFilterHandlers[] = {"ClickShowAll", "ClickShowHigh", "ClickShowMiddle", "ClickSortLow"};

// Holds what the three slot answers carry between them: the raw slot list, a currency balance and
// the rune given back. Each handler fills only the fields its command uses, and the rest keep
// their defaults.
struct SlotRecord {
    std::string slots;
    std::int64_t total = 0;
    int rune = 0;
};

}  // namespace

engine::SceneObject* RuneSettingWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "RuneSettingPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    BuildRuneList(*panel, {kScrollViewId, kGridId, kSlotPrefabId}, kRowPrefab, RuneExplainSlotType::SettingList);
    WindowWidgets::Widget<widgets::Button>(*panel, "SortHighBtn", kSortHighButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "SortLowBtn", kSortLowButtonId);
    WindowWidgets::Element(*panel, "CharCard", kCharCardId);
    // The five slot lines take the ids 10631 to 10635, and OnInitGUI finds them by the same sum.
    for (int i = 0; i < kSlotCount; ++i) {
        const std::string name = text::Format("SlotLine{0}", i);
        RuneExplainSlot::Build(*WindowWidgets::Element(*panel, name.c_str(), kFirstSlotLineId + i), RuneExplainSlotType::Setting);
    }
    for (int i = 0; i < 4; ++i) {
        const std::string name = text::Format("FilterBtn{0}", i);
        WindowWidgets::Widget<widgets::Button>(*panel, name.c_str(), kFirstFilterButtonId + i);
    }
    return panel;
}

// Binds the widgets by id. A slot line that is not found leaves a null entry, which the drawing
// loops skip.
void RuneSettingWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    BindList(*ids, {kScrollViewId, kGridId, kSlotPrefabId});
    ids->SetButtonEvent(kSortHighButtonId, &gameObject(), "ClickSortHighLevel");
    ids->SetButtonEvent(kSortLowButtonId, &gameObject(), "ClickSortLowLevel");
    for (int i = 0; i < kSlotCount; ++i) {
        m_CurSettingRuneSlot[i] = ids->FindInID<RuneExplainSlot>(kFirstSlotLineId + i);
        if (m_CurSettingRuneSlot[i]) {
            m_CurSettingRuneSlot[i]->m_RuneExplainSlotType = RuneExplainSlotType::Setting;
            // The line's index equals its position in the hero's m_RuneIndexes, the entry
            // UpdateCurRuneSettingWindow gives it to show.
            m_CurSettingRuneSlot[i]->m_iSlotIndex = i;
        }
    }
    for (int i = 0; i < 4; ++i) ids->SetButtonEvent(kFirstFilterButtonId + i, &gameObject(), kFilterHandlers[i]);
}

// Grade 4 opens two slots, grade 2 or lower opens none, and grade 7 or higher opens all five.
int RuneSettingWindow::GradeSlotCount(int optionGrade) { return std::clamp(optionGrade - 2, 0, kSlotCount); }

bool RuneSettingWindow::IsSlotUsable(int i, int gradeSlots, PaidSlots paid) {
    // The range check comes first because the index is used on the paid array below.
    if (i < 0 || i >= kSlotCount) return false;
    // The option grade opens the first slots; above them a slot is usable only
    // once a "runeslotunlock" answer has opened it for gold.
    return i < gradeSlots || paid[static_cast<std::size_t>(i)];
}

// Looks the hero up without adding an entry; a hero with no bought slots gets an array of all
// false.
RuneSettingWindow::PaidSlots RuneSettingWindow::PaidSlotsOf(const CharInvenData& hero) const {
    const auto found = m_PaidSlots.find(hero.m_UniqueIndex);
    return found == m_PaidSlots.end() ? PaidSlots{} : found->second;
}

// Gives one past the highest usable slot, not the number of usable ones. With two grade slots and
// slot 3 bought the result is 4, although slot 2 is still locked. Code that loops up to this value
// must therefore also ask IsSlotUsable for each slot.
int RuneSettingWindow::UsableSlotCount() const {
    if (!m_TargetCharInvenData) return 0;
    const int gradeSlots = GradeSlotCount(CharacterManager::GetBuffGrade(*m_TargetCharInvenData));
    const PaidSlots paid = PaidSlotsOf(*m_TargetCharInvenData);
    int usable = gradeSlots;
    for (int i = gradeSlots; i < kSlotCount; ++i)
        if (IsSlotUsable(i, gradeSlots, paid)) usable = i + 1;
    return usable;
}

bool RuneSettingWindow::IsSlotUsable(int i) const {
    if (!m_TargetCharInvenData) return false;
    return IsSlotUsable(i, GradeSlotCount(CharacterManager::GetBuffGrade(*m_TargetCharInvenData)), PaidSlotsOf(*m_TargetCharInvenData));
}

// Also serves as the full redraw after an answer. The hero comes by value, so the handlers can
// pass m_TargetCharInvenData itself and the copy keeps it alive during the assignment. A null hero
// leaves the window as it was.
void RuneSettingWindow::OpenWindow(std::shared_ptr<CharInvenData> _hero) {
    if (!_hero) return;
    InitGUI();
    m_TargetCharInvenData = std::move(_hero);
    UpdateRuneList();
    UpdateCurRuneSettingWindow();
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
    // Depends on the hero set above and is needed by ClickRuneSettingBtn, which searches only this
    // many slots.
    m_CurOpenRuneSlotCnt = UsableSlotCount();
    runtime().log().Debug(text::Format("m_CurOpenRuneSlotCnt {0}", m_CurOpenRuneSlotCnt));
    // The locks follow the usable slots, whatever the slot list holds.
    for (int i = 0; i < kSlotCount; ++i)
        if (m_CurSettingRuneSlot[i]) m_CurSettingRuneSlot[i]->SetLockShown(!IsSlotUsable(i));
}

void RuneSettingWindow::UpdateCurRuneSettingWindow() {
    if (!m_TargetCharInvenData) return;
    for (int i = 0; i < kSlotCount; ++i)
        if (m_CurSettingRuneSlot[i]) m_CurSettingRuneSlot[i]->SetData(m_TargetCharInvenData->m_RuneIndexes[static_cast<std::size_t>(i)]);
}

// Starts the equip request if the shown hero has a free usable slot, and otherwise shows the
// no-free-slot message.
void RuneSettingWindow::ClickRuneSettingBtn(RuneTable* _RNT) {
    if (_RNT == nullptr || !m_TargetCharInvenData) return;
    m_CurOpenRuneSlotCnt = std::min(m_CurOpenRuneSlotCnt, kSlotCount);
    if (m_CurOpenRuneSlotCnt <= 0) {
        ActivityAnswer::ShowPlain(NumberedMessage::Text(kNoFreeSlot));
        return;
    }
    // Looks for the first slot that is both empty and usable. With the list 7, -1, -1, -2, -2 and
    // three open slots, slot 1 ends the search. The index found is not sent; it only proves there
    // is room, and the answer's list tells where the rune went.
    for (int i = 0; i < m_CurOpenRuneSlotCnt; ++i) {
        if (m_TargetCharInvenData->m_RuneIndexes[static_cast<std::size_t>(i)] != RuneExplainSlot::kEmptySlot) continue;
        if (!IsSlotUsable(i)) continue;
        // Has to be set before the call below, which reads it while building the request.
        m_LastSettingRuneTable = _RNT;
        StartTask(REQ_SettingRune());
        return;
    }
    ActivityAnswer::ShowPlain(NumberedMessage::Text(kNoFreeSlot));
}

// Stores the choice without checking it. A null rune is sent as grade 0, and a missing hero is
// caught in SendSlotCommand.
void RuneSettingWindow::ClickRuneRemoveBtn(RuneTable* _RNT, int _SlotIndex) {
    m_LastRemoveRuneTable = _RNT;
    m_LastRemoveRuneSettingSlotArrayIndex = _SlotIndex;
    StartTask(REQ_RemoveRune());
}

void RuneSettingWindow::ClickRuneSlotUnLockBtn(int _SlotIndex) {
    m_LastUnLockSlotArrayIndex = _SlotIndex;
    StartTask(REQ_RuneSlotUnLock());
}

// Common send path of the three slot commands. The hold lives in the coroutine until the awaited
// send ends, and the caller's keys are added after the hero's own.
engine::Task RuneSettingWindow::SendSlotCommand(std::string command, std::function<void(RequestDictionary&)> keys) {
    // Takes the intent while the command still holds its text; it is moved into the request
    // further down.
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent(command));
    if (!hold || Main::m_PHPServerLayer == nullptr || !m_TargetCharInvenData) co_return;
    PHPServerLayer::Request request;
    request.command = std::move(command);
    request.kind = RequestKind::NoWait;
    // The hero is captured as a shared pointer, so he stays alive and the same even if the window
    // moves to another hero meanwhile. m_SentHero is set only when this callback runs, so a tap
    // that is turned away cannot redirect the answer of an earlier request.
    request.keys = [this, hero = m_TargetCharInvenData, keys = std::move(keys)](RequestDictionary& dictionary) {
        m_SentHero = hero;
        dictionary.Add("TargetCharUniqueIndex", hero->m_UniqueIndex);
        keys(dictionary);
    };
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

// Copies the rune and the open count into locals at once, because a later tap may overwrite the
// members before the callback runs. Without a rune the index sent is -1.
engine::Task RuneSettingWindow::REQ_SettingRune() {
    RuneTable* table = m_LastSettingRuneTable;
    const int rune = table ? table->m_iIndex : -1;
    const int open = m_CurOpenRuneSlotCnt;
    std::function<void(RequestDictionary&)> keys = [this, table, rune, open](RequestDictionary& dictionary) {
        m_SentRuneTable = table;
        dictionary.Add("SelectedRuneIndex", rune);
        dictionary.Add("CurOpenRuneSlotCnt", open);
    };
    return SendSlotCommand("settingrune", std::move(keys));
}

engine::Task RuneSettingWindow::REQ_RemoveRune() {
    RuneTable* table = m_LastRemoveRuneTable;
    const int slot = m_LastRemoveRuneSettingSlotArrayIndex;
    // The grade goes along with the slot index; 0 stands for no rune.
    const int grade = table ? table->RuneGrade : 0;
    std::function<void(RequestDictionary&)> keys = [this, table, slot, grade](RequestDictionary& dictionary) {
        m_SentRuneTable = table;
        dictionary.Add("RemoveSlotIndex", slot);
        dictionary.Add("RuneGrade", grade);
    };
    return SendSlotCommand("removerune", std::move(keys));
}

// Only this command sets m_SentSlot, which RES_RuneSlotUnLock needs to know which slot was bought.
engine::Task RuneSettingWindow::REQ_RuneSlotUnLock() {
    const int slot = m_LastUnLockSlotArrayIndex;
    std::function<void(RequestDictionary&)> keys = [this, slot](RequestDictionary& dictionary) {
        m_SentSlot = slot;
        dictionary.Add("UnlockSlotIndex", slot);
    };
    return SendSlotCommand("runeslotunlock", std::move(keys));
}

// Must run after the answer's list has been stored in the hero, since it judges by the new value.
// If the sent slot now reads -1 it is remembered as bought; if it still reads -2 nothing is
// recorded.
void RuneSettingWindow::RememberPaidSlot(const CharInvenData& hero, int slot) {
    if (slot < 0 || slot >= kSlotCount) return;
    // The server opened the slot when its answer no longer marks it locked.
    if (hero.m_RuneIndexes[static_cast<std::size_t>(slot)] == RuneExplainSlot::kLockedSlot) return;
    // The first purchase for a hero creates his entry with all other slots false.
    m_PaidSlots[hero.m_UniqueIndex][static_cast<std::size_t>(slot)] = true;
}

// Parses into the array passed in and leaves the hero alone. Four entries fail, while a sixth is
// ignored. A bad entry can leave the array half filled, so the result must not be used after
// false.
bool RuneSettingWindow::ReadSlots(std::string_view text, std::array<int, kSlotCount>& slots) const {
    const auto entries = text::SplitViews(text, ',');
    if (entries.size() < slots.size()) return false;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (!text::TryParse(entries[i], slots[i])) return false;
    return true;
}

// Applies an equip answer: the hero takes the new slot list and the owned count of the rune sent
// drops by one.
std::string RuneSettingWindow::RES_SettingRune(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    std::vector<std::array<int, kSlotCount>> lists;
    auto records = ActivityAnswer::ReadRecords<SlotRecord>(_text, [&](AnswerRecord& record, SlotRecord& entry) {
        entry.slots = record.Text(2);
        return ReadSlots(entry.slots, lists.emplace_back());
    });
    // Slot data without a recorded hero has nothing to apply to and is treated as damaged. Nothing
    // has been changed up to here.
    if (!records || !m_SentHero) return ActivityAnswer::Damaged();
    for (const auto& slots : lists) {
        m_SentHero->m_RuneIndexes = slots;
        if (m_SentRuneTable) {
            m_SentRuneTable->m_CurCnt = text::AddClamped(m_SentRuneTable->m_CurCnt, -1);
            ActivityAnswer::ShowPlain(text::Format("[22ff22]{0}[-] 을 셋팅하였습니다.", CommonFuctions::GetRuneFullName(*m_SentRuneTable)));
        }
        if (Main::m_INNWindowManager) Main::m_INNWindowManager->UpdateCharInfo(m_TargetCharInvenData);
        // Reopens on the hero now shown, which also redraws the owned list with the lowered count.
        OpenWindow(m_TargetCharInvenData);
    }
    return _Result;
}

// Applies a take-off answer: new slot list, new ruby balance and one copy of the rune back among
// the owned ones.
std::string RuneSettingWindow::RES_RemoveRune(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    std::vector<std::array<int, kSlotCount>> lists;
    auto records = ActivityAnswer::ReadRecords<SlotRecord>(_text, [&](AnswerRecord& record, SlotRecord& entry) {
        entry.slots = record.Text(2);
        entry.total = record.Int(3);
        entry.rune = record.Int(4);
        // Adds one list per record, so lists[k] belongs to record k in the loop below.
        return ReadSlots(entry.slots, lists.emplace_back());
    });
    if (!records || !m_SentHero) return ActivityAnswer::Damaged();
    UserData* user = Main::m_UserData;
    for (std::size_t k = 0; k < records->size(); ++k) {
        const SlotRecord& entry = (*records)[k];
        m_SentHero->m_RuneIndexes = lists[k];
        if (user && user->m_JewelController) user->m_JewelController->SetValue(entry.total);
        // The copy goes back to the rune named in the answer, while the message names the rune
        // stored when the request was sent.
        if (RuneTable* rune = Main::m_GameTableManager ? Main::m_GameTableManager->Find_RNT_Table(entry.rune) : nullptr)
            rune->m_CurCnt = text::AddClamped(rune->m_CurCnt, 1);
        if (m_SentRuneTable)
            ActivityAnswer::ShowPlain(text::Format("[22ff22]{0}[-] 을 해제하였습니다.", CommonFuctions::GetRuneFullName(*m_SentRuneTable)));
        if (Main::m_INNWindowManager) Main::m_INNWindowManager->UpdateCharInfo(m_TargetCharInvenData);
        OpenWindow(m_TargetCharInvenData);
    }
    return _Result;
}

// Applies an unlock answer: new gold balance, new slot list and the memory of the bought slot.
std::string RuneSettingWindow::RES_RuneSlotUnLock(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    std::vector<std::array<int, kSlotCount>> lists;
    auto records = ActivityAnswer::ReadRecords<SlotRecord>(_text, [&](AnswerRecord& record, SlotRecord& entry) {
        entry.slots = record.Text(2);
        entry.total = record.Long(3);
        return ReadSlots(entry.slots, lists.emplace_back());
    });
    if (!records || !m_SentHero) return ActivityAnswer::Damaged();
    UserData* user = Main::m_UserData;
    for (std::size_t k = 0; k < records->size(); ++k) {
        if (user && user->m_GoldController) user->m_GoldController->SetValue((*records)[k].total);
        // The list has to be in place before RememberPaidSlot reads it, and the slot remembered
        // before OpenWindow works out the locks; otherwise a bought slot above the grade slots
        // would still show its lock.
        m_SentHero->m_RuneIndexes = lists[k];
        RememberPaidSlot(*m_SentHero, m_SentSlot);
        ActivityAnswer::ShowPlain("룬 슬롯을 확장하였습니다.");
        OpenWindow(m_TargetCharInvenData);
    }
    return _Result;
}

}  // namespace game
