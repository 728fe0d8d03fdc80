/*
 * Keeps the end times of the timed buffs in m_BuffList and derives everything else from them.
 * Server answers (RES_UsePotion, RES_GetPotionState) write only end times, counts and percentages;
 * CheckBuffs, run by Update, compares the end times with the server time, sets the running flags
 * and fills the panel lines. GetPotionState reads those flags, so a new end time takes effect with
 * the next check. InitGUI has to come before any access that needs the records, which is why the
 * entry points call it first.
 */
#include "items/UsePotionWindow.h"

#include <cmath>

#include "activities/ActivityAnswer.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "items/MaterialInvenSlot.h"
#include "items/MaterialInvenWindow.h"
#include "items/MaterialItemManager.h"
#include "items/StageBuffSlot.h"
#include "text/Format.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"

namespace game {

namespace {

// One record of the "usepotion" answer; position is an index into m_BuffList, not a material
// index.
struct UseRecord {
    int owned = 0;
    int position = 0;
    std::int64_t endTime = 0;
};

// One record of the "getpotionstate" answer; the end times stay one text here, and
// SetServerBuffTimeData splits and parses them.
struct StateRecord {
    std::string endTimes;
    int azit = 0;
    int unionAzit = 0;
    int unionRaid = 0;
};

}  // namespace

engine::SceneObject* UsePotionWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, "UsePotionPopup", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "UseBtn", kUseButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    MaterialInvenSlot::Build(*WindowWidgets::Element(*panel, "PotionSlot", kSlotId));
    // The buff panel hangs on the window object, not on the popup panel, so it can be shown while
    // the popup is closed.
    engine::SceneObject* buffPanel = WindowWidgets::Element(windowObject, "BuffPanel", kBuffPanelId);
    buffPanel->SetActive(false);
    // The lines take the ids 10220 to 10229, directly below kBuffPanelId; an eleventh line would
    // collide with the panel's id.
    for (int i = 0; i < kBuffCount; ++i) {
        const std::string name = text::Format("BuffLine{0}", i);
        StageBuffSlot::Build(*WindowWidgets::Element(*buffPanel, name.c_str(), kFirstLineId + i));
    }
    return panel;
}

void UsePotionWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObj = ids->FindObjectInID(kPanelId);
    m_MaterialInvenSlot = ids->FindInID<MaterialInvenSlot>(kSlotId);
    m_BuffWindowPanel = ids->FindObjectInID(kBuffPanelId);
    for (int i = 0; i < kBuffCount; ++i) m_StageBuffSlot[i] = ids->FindInID<StageBuffSlot>(kFirstLineId + i);
    ids->SetButtonEvent(kUseButtonId, &gameObject(), "ClicBtn");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    // Cleared so that a repeated run leaves ten records rather than twenty. An end time of 0 lies
    // before any positive server time, so a fresh record counts as not running until the server
    // gives a time.
    m_BuffList.clear();
    for (int material : kBuffMaterials) m_BuffList.push_back(PotionBuffState{material, 0, false});
}

void UsePotionWindow::OpenWindow(MaterialItemTable* _pMIT) {
    if (_pMIT == nullptr) return;
    InitGUI();
    m_pMIT = _pMIT;
    if (m_MaterialInvenSlot) m_MaterialInvenSlot->SetData(_pMIT, MaterialInvenSlotOpenType::Sell);
    ShowPopup();
}

void UsePotionWindow::OpenBuffWindow() {
    InitGUI();
    if (m_BuffWindowPanel) m_BuffWindowPanel->SetActive(true);
    m_isVisibleBuffWindow = true;
}

// Stops the periodic state request along with hiding the panel; the buff checks in Update go on,
// so GetPotionState stays current.
void UsePotionWindow::CloseBuffWindow() {
    if (m_BuffWindowPanel) m_BuffWindowPanel->SetActive(false);
    m_isVisibleBuffWindow = false;
}

void UsePotionWindow::SetServerBuffTimeData(const std::string& _ServerBuffState) {
    InitGUI();
    if (_ServerBuffState.empty()) return;
    const auto entries = text::SplitViews(_ServerBuffState, ',');
    for (std::size_t k = 0; k < m_BuffList.size() && k < entries.size(); ++k) {
        double endTime = 0;
        // A NaN or an infinite end time would never compare as below the server time, and the buff
        // would run forever; such an entry is dropped. With "500,x,900" records 0 and 2 change and
        // record 1 keeps its time.
        if (text::TryParse(entries[k], endTime) && std::isfinite(endTime)) m_BuffList[k].m_BuffEndTime = endTime;
    }
}

bool UsePotionWindow::GetPotionState(int _MITIndex) const {
    for (const PotionBuffState& buff : m_BuffList)
        if (buff.m_MITIndex == _MITIndex) return buff.m_isActive;
    return false;
}

void UsePotionWindow::CheckBuffs() {
    GameTableManager* tables = Main::m_GameTableManager;
    std::size_t line = 0;
    for (PotionBuffState& buff : m_BuffList) {
        // An end time equal to the server time still counts as running.
        if (buff.m_BuffEndTime < Main::m_ServerTime) {
            buff.m_isActive = false;
            continue;
        }
        const MaterialItemTable* row = tables ? tables->Find_MIT_Table(buff.m_MITIndex) : nullptr;
        if (row == nullptr) continue;
        buff.m_isActive = true;
        if (line < m_StageBuffSlot.size() && m_StageBuffSlot[line]) {
            StageBuffSlot& slot = *m_StageBuffSlot[line];
            if (slot.m_Root) slot.m_Root->SetActive(true);
            slot.SetData(*row, std::trunc(buff.m_BuffEndTime));
        }
        ++line;
    }
    for (; line < m_StageBuffSlot.size(); ++line)
        if (m_StageBuffSlot[line] && m_StageBuffSlot[line]->m_Root) m_StageBuffSlot[line]->m_Root->SetActive(false);
}

void UsePotionWindow::Update() {
    if (m_isVisibleBuffWindow) {
        // Unscaled time keeps the request interval in real seconds whatever the game speed. The
        // countdown stands still while the panel is hidden and resumes from its remainder.
        m_fUpdateServerDataTime -= runtime().time().unscaledDeltaTime;
        if (m_fUpdateServerDataTime < 0) {
            m_fUpdateServerDataTime = kStateRequestInterval;
            StartTask(REQ_GetPotionState());
        }
    }
    m_fUpdateTime -= runtime().time().deltaTime;
    // The countdown starts at 0, so the first Update already makes a check.
    if (m_fUpdateTime <= 0) {
        m_fUpdateTime = m_fUpdateInterval;
        CheckBuffs();
    }
}

void UsePotionWindow::ClicBtn() { StartTask(REQ_UsePotion()); }

engine::Task UsePotionWindow::REQ_UsePotion() {
    if (Main::m_PHPServerLayer == nullptr || m_pMIT == nullptr) co_return;
    // The potion of the tap, whatever the popup shows when the request leaves.
    MaterialItemTable* potion = m_pMIT;
    // The hold lives in the coroutine's frame until the awaited send has ended, so a second tap on
    // the same potion meanwhile sends nothing.
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("usepotion", potion->m_iIndex));
    if (!hold) co_return;
    PHPServerLayer::Request request;
    request.command = "usepotion";
    request.keys = [this, potion](RequestDictionary& dictionary) {
        // RES_UsePotion receives only the result and the text, so the potion is left in this field
        // for it when the keys are written.
        m_UsedMIT = potion;
        dictionary.Add("MITIndex", potion->m_iIndex);
    };
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

engine::Task UsePotionWindow::REQ_GetPotionState() {
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("getpotionstate"));
    if (!hold || Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "getpotionstate";
    request.keys = [](RequestDictionary& dictionary) {
        const UserData* user = Main::m_UserData;
        // Without user data, -1 is sent for both indices.
        dictionary.Add("ClanIndex", user ? user->m_MyClanData.m_ClanIndex : -1);
        dictionary.Add("UnionIndex", user ? user->m_MyUnionData.m_UnionIndex : -1);
    };
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

std::string UsePotionWindow::RES_UsePotion(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    InitGUI();
    // A record position outside the ten records is refused with the answer.
    const int lastPosition = static_cast<int>(m_BuffList.size()) - 1;
    auto records = ActivityAnswer::ReadRecords<UseRecord>(_text, [lastPosition](AnswerRecord& record, UseRecord& entry) {
        entry.owned = record.Int(1);
        entry.position = record.IntInRange(2, 0, lastPosition);
        entry.endTime = record.Long(3);
        return true;
    });
    // All records are read before the first is applied, so a damaged answer changes neither a
    // count nor an end time.
    if (!records) return ActivityAnswer::Damaged();
    for (const UseRecord& entry : *records) {
        // The answer carries the new owned total, which replaces the count instead of being
        // subtracted from it.
        if (m_UsedMIT) m_UsedMIT->m_CurCnt = entry.owned;
        // Position 8, for example, is the record of material 124, the speed potion. Its running
        // flag follows at the next CheckBuffs.
        m_BuffList[static_cast<std::size_t>(entry.position)].m_BuffEndTime = static_cast<double>(entry.endTime);
    }
    if (Main::m_MaterialItemManager) Main::m_MaterialItemManager->UpdateTotalMITCnt();
    if (Main::m_MaterialInvenWindow) Main::m_MaterialInvenWindow->UpdateWindow();
    CloseWindow();
    return _Result;
}

std::string UsePotionWindow::RES_GetPotionState(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    auto records = ActivityAnswer::ReadRecords<StateRecord>(_text, [](AnswerRecord& record, StateRecord& entry) {
        entry.endTimes = record.Text(1);
        entry.azit = record.Int(2);
        entry.unionAzit = record.Int(3);
        entry.unionRaid = record.Int(4);
        return true;
    });
    if (!records) return ActivityAnswer::Damaged();
    // The percentages are only stored here; the lines of materials 121, 122 and 123 pick them up
    // when CheckBuffs next calls SetData. If there are several records, the last one's percentages
    // remain.
    for (const StateRecord& entry : *records) {
        SetServerBuffTimeData(entry.endTimes);
        m_iAzitBuffValue = entry.azit;
        m_iUnionAzitBuffValue = entry.unionAzit;
        m_iUnionRaidBuffValue = entry.unionRaid;
    }
    return _Result;
}

}  // namespace game
