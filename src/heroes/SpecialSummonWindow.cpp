/*
 * Drives the special summon panel and its auto repeat. ClickSummon checks stones, hero room and
 * jewels, sets m_SummonStart and starts co_startsummon, which hands the request to SummonManager.
 * SummonManager reads the chosen stone counts back through GetUseSummonOptionStoneString and
 * clears m_SummonStart when the request ends. Nothing is deducted here: the new jewel and stone
 * amounts come with the server's answer. A summon that passes the checks also arms m_AutoOn, which
 * lets Update summon again while the toggle is on.
 */
#include "heroes/SpecialSummonWindow.h"

#include <vector>

#include "activities/ActivityAnswer.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/WindowWidgets.h"
#include "data/CellParsers.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "engine/Task.h"
#include "heroes/SummonManager.h"
#include "heroes/SummonOptionStoneGauge.h"
#include "heroes/SummonWindowManager.h"
#include "text/Split.h"
#include "ui/ItemSlot.h"
#include "ui/ItemSlotOpenType.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Toggle.h"

namespace game {

engine::SceneObject* SpecialSummonWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "SpecialSummonPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    WindowWidgets::Element(*panel, "SummonEffect", kEffectId);
    WindowWidgets::Widget<widgets::Button>(*panel, "SummonBtn", kSummonButtonId);
    // The Toggle keeps the on/off value, while the Button on the same element delivers the tap to
    // ClickAutoSummonToggle.
    engine::SceneObject* toggle = WindowWidgets::Element(*panel, "AutoToggle", kAutoToggleId);
    toggle->AddComponent<widgets::Toggle>();
    toggle->AddComponent<widgets::Button>();
    // Slots take ids 1810 to 1816 and gauges 1820 to 1826; with more than ten gauges the two
    // ranges would overlap.
    for (int k = 0; k < kGauges; ++k) {
        ItemSlot::BuildWidgets(*WindowWidgets::Element(*panel, "OptionStoneSlot", kFirstItemSlotId + k), false, false);
        SummonOptionStoneGauge::Build(*WindowWidgets::Element(*panel, "OptionStoneGauge", kFirstGaugeId + k));
    }
    return panel;
}

void SpecialSummonWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_SummonEffectRoot = ids->FindObjectInID(kEffectId);
    if (m_SummonEffectRoot) m_SummonEffectRoot->SetActive(false);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    ids->SetButtonEvent(kSummonButtonId, &gameObject(), "ClickSummon");
    m_AutoSummonToggle = ids->FindInID<widgets::Toggle>(kAutoToggleId);
    ids->SetButtonEvent(kAutoToggleId, &gameObject(), "ClickAutoSummonToggle");
    for (int k = 0; k < kGauges; ++k) {
        m_SummonOptionStoneSlot[static_cast<std::size_t>(k)] = ids->FindInID<ItemSlot>(kFirstItemSlotId + k);
        SummonOptionStoneGauge* gauge = ids->FindInID<SummonOptionStoneGauge>(kFirstGaugeId + k);
        if (gauge) gauge->m_MITItemIndex = MaterialOf(k);
        m_SummonOptionStoneGaugeSlot[static_cast<std::size_t>(k)] = gauge;
    }
}

// Opening always starts with the repeat off. m_SummonStart is left alone, so a summon still under
// way keeps blocking a new one.
void SpecialSummonWindow::OpenWindow() {
    if (m_AutoSummonToggle) m_AutoSummonToggle->SetValue(false);
    m_AutoOn = false;
    if (m_SummonEffectRoot) m_SummonEffectRoot->SetActive(false);
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
    UpdateWindow();
}

void SpecialSummonWindow::UpdateWindow() {
    GameTableManager* tables = Main::m_GameTableManager;
    for (int k = 0; k < kGauges; ++k) {
        if (ItemSlot* slot = m_SummonOptionStoneSlot[static_cast<std::size_t>(k)]; slot && tables)
            slot->SetData(tables->Find_MIT_Table(MaterialOf(k)), ItemSlotOpenType::ShowCurCntOnly, -1);
        if (SummonOptionStoneGauge* gauge = m_SummonOptionStoneGaugeSlot[static_cast<std::size_t>(k)]) gauge->UpdateWindow();
    }
}

bool SpecialSummonWindow::CheckUseSummonOptionStoneCnt() const {
    for (SummonOptionStoneGauge* gauge : m_SummonOptionStoneGaugeSlot)
        if (gauge && !gauge->Enough()) return false;
    return true;
}

// One part per gauge in gauge order, with 0 for a missing gauge, so positions hold: 3 stones on
// the third gauge alone give "0,0,3,0,0,0,0".
std::string SpecialSummonWindow::GetUseSummonOptionStoneString() const {
    std::vector<std::string> counts;
    for (const SummonOptionStoneGauge* gauge : m_SummonOptionStoneGaugeSlot)
        counts.push_back(std::to_string(gauge ? gauge->m_CurUseCnt : 0));
    return text::Join(counts, ",");
}

// Part i sets m_CurCnt of material MaterialOf(i), so the third part goes to material 100. Empty or
// unreadable text leaves the rows as they were.
void SpecialSummonWindow::LoadNewSummonOptionStoneState(std::string_view text) {
    if (text.empty() || Main::m_GameTableManager == nullptr) return;
    std::vector<int> counts;
    if (!CellParsers::DotSplit(counts, text)) return;
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (MaterialItemTable* row = Main::m_GameTableManager->Find_MIT_Table(MaterialOf(static_cast<int>(i))))
            row->m_CurCnt = counts[i];
}

// Also ends the repeat; otherwise Update would bring up the same message every second.
void SpecialSummonWindow::Refuse(const std::string& text) {
    ActivityAnswer::ShowPlain(text);
    StopAutoSummon();
}

void SpecialSummonWindow::ClickSummon() {
    if (!CheckUseSummonOptionStoneCnt()) return Refuse(kNotEnoughStonesText);
    if (m_SummonStart) return;
    if (!SummonWindowManager::HasHeroRoom()) return Refuse(NumberedMessage::Text(kCapacityMessage));
    const UserData* user = Main::m_UserData;
    if (user == nullptr || user->m_JewelController == nullptr || !user->m_JewelController->isEnoughValue(kJewelPrice))
        return Refuse(NumberedMessage::Text(kNotEnoughJewelsMessage));
    // Set before the task starts, so that a tap or an auto step during the wait returns above
    // without a second request.
    m_SummonStart = true;
    m_AutoOn = true;
    if (m_SummonEffectRoot) {
        m_SummonEffectRoot->SetActive(false);
        m_SummonEffectRoot->SetActive(true);
    }
    StartTask(co_startsummon());
}

engine::Task SpecialSummonWindow::co_startsummon() {
    co_await engine::Wait(0.01f);
    SummonManager* summon = Main::m_SummonManager;
    if (summon == nullptr) {
        m_SummonStart = false;
        co_return;
    }
    summon->StartTask(summon->REQ_InstantSummon(SummonManager::kSpecialSummonGrade));
}

// A tap on the toggle disarms the repeat either way; switching it on takes effect with the next
// summon the player starts.
void SpecialSummonWindow::ClickAutoSummonToggle() { m_AutoOn = false; }

void SpecialSummonWindow::StopAutoSummon() {
    m_AutoOn = false;
    if (m_AutoSummonToggle) m_AutoSummonToggle->SetValue(false);
}

// The timer runs only while the window is visible and the repeat is armed. From 1, steps of 0.25 s
// reach 0 after four updates, and the fifth, below 0, summons. If the last summon is still under
// way, ClickSummon returns quietly and the next try comes about a second later.
void SpecialSummonWindow::Update() {
    if (!m_isVisible || !m_AutoOn) return;
    m_fSummonTime -= runtime().time().deltaTime;
    if (m_fSummonTime < 0 && m_AutoSummonToggle && m_AutoSummonToggle->value()) {
        m_fSummonTime = 1;
        ClickSummon();
    }
}

}  // namespace game
