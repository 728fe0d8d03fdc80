/*
 * Holds the farm's plots and the chosen seed and carries plot changes to the server and back. A
 * tap on a plot reaches a Click method, which starts a guarded request; the matching RES method
 * reads all records first and then applies them through FarmSlot::SetData. Plots, seed counts and
 * gold therefore change on the answer, not on the tap. Update grows the plots each frame, with the
 * window open or closed, and refreshes the lobby badge from the number of ripe ones.
 */
#include "activities/FarmWindow.h"

#include <cmath>
#include <optional>
#include <vector>

#include "activities/ActivityAnswer.h"
#include "activities/FarmSlot.h"
#include "activities/PlayerProgress.h"
#include "activities/SeedListWindow.h"
#include "battle/FarmDropItemManager.h"
#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "core/SendGuard.h"
#include "core/WindowWidgets.h"
#include "data/ActivityRows.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "items/MaterialInvenSlot.h"
#include "text/Format.h"
#include "ui/LobbyBadge.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

namespace {

// kPlant and kGoldTotal are both 2 because the field's meaning depends on the command: a plant
// index when plots are listed or planted, the gold total after a harvest.
enum PlotField : std::size_t { kPlot = 1, kPlant = 2, kGoldPrice = 3, kGrowth = 4, kGoldTotal = 2 };

// One plot change of an answer, read and checked before anything applies.
struct PlotChange {
    // A reader fills only the fields its command carries; the rest keep these defaults.
    int plot = 0;
    int plant = -1;
    int price = 0;
    double growth = 0;
    std::int64_t gold = 0;
};

// A plant index is -1 (empty) or a farm row.
bool KnownPlant(int plant) {
    // Without the table manager only -1 passes, so an accepted plant other than -1 also proves
    // that the manager is there.
    return plant == -1 || (Main::m_GameTableManager && Main::m_GameTableManager->Find_FAT_Table(plant) != nullptr);
}

// Every record of an answer as plot changes: the plot number (0 to 15), then
// what the reader takes; std::nullopt when any record fails.
template <class ReadRecord>
std::optional<std::vector<PlotChange>> ReadPlotChanges(const std::string& body, ReadRecord read) {
    return ActivityAnswer::ReadRecords<PlotChange>(body, [&read](AnswerRecord& record, PlotChange& change) {
        change.plot = record.IntInRange(kPlot, 0, FarmWindow::kPlots - 1);
        return read(record, change);
    });
}

}  // namespace

void FarmWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject& panel = *WindowWidgets::AnimatedPanel(windowObject, "FarmPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(panel, "CloseBtn", kCloseButtonId);
    MaterialInvenSlot::Build(*WindowWidgets::Element(panel, "CurSeedSlot", kCurSeedSlotId), true);
    WindowWidgets::Widget<widgets::Button>(panel, "SelectSeedBtn", kSelectSeedButtonId);
    for (int i = 0; i < kPlots; ++i) {
        // The component goes on first, because FarmSlot::BuildWidgets looks it up on the object to
        // store the widget pointers. OnInitGUI finds the plots again by the same run of ids.
        FarmSlot* plot = WindowWidgets::Widget<FarmSlot>(panel, "FarmSlot", kFirstPlotId + i);
        FarmSlot::BuildWidgets(plot->gameObject());
    }
    // The badge sits on the lobby's farm button, outside the window's panel.
    engine::SceneObject* badge = WindowWidgets::Element(windowObject, "LobbyFarmBadge", kBadgeRootId);
    WindowWidgets::Widget<widgets::Label>(*badge, "Count", kBadgeLabelId);
    badge->SetActive(false);
}

void FarmWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    ids->SetButtonEvent(kSelectSeedButtonId, &gameObject(), "ClickSelectSeed");
    for (int i = 0; i < kPlots; ++i) {
        FarmSlot* plot = ids->FindInID<FarmSlot>(kFirstPlotId + i);
        m_FarmSlots[i] = plot;
        if (plot == nullptr) continue;
        plot->FarmArrayIndex = i;
        // The thresholds rise by 30 from -90: plot 3 gets 0, plot 4 gets 30 and plot 15 gets 360.
        // With a highest cleared stage of 0, plots 0 to 3 are open and plot 4 is locked.
        plot->FarmUnLockStageIndex = 30 * i - 90;
        plot->UpdateSetSeed(nullptr);
    }
    m_CurSeedSlot = ids->FindObjectInID(kCurSeedSlotId);
    // The slot stays hidden until SetCurSeed receives a seed.
    if (m_CurSeedSlot) m_CurSeedSlot->SetActive(false);
    m_LobbyNoticeCntLabelRoot = ids->FindObjectInID(kBadgeRootId);
    m_LobbyNoticeCntLabel = ids->FindInID<widgets::Label>(kBadgeLabelId);
}

// An index outside the farm gives null, as does a plot whose widget was not found, so callers test
// the result.
FarmSlot* FarmWindow::Plot(int index) const {
    return index >= 0 && index < kPlots ? m_FarmSlots[index] : nullptr;
}

void FarmWindow::OpenWindow() {
    InitGUI();
    // The lock flags must be fresh before LockUpdate draws from them in the loop below.
    FarmLockProcess();
    for (FarmSlot* plot : m_FarmSlots) {
        if (plot == nullptr) continue;
        plot->CloseInfoWindow();
        plot->LockUpdate();
        // Makes each planted plot redraw on the next frame instead of waiting out an old
        // countdown.
        plot->m_fUpdateTime = 0;
    }
    if (m_CurSelectedSeed) DrawCurSeedSlot();
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
}

void FarmWindow::FarmLockProcess() {
    const int cleared = PlayerProgress::MaxClearStageIndex();
    // Sets the flag only; the picture and the plant button follow when LockUpdate runs. A cleared
    // stage equal to the threshold opens the plot.
    for (FarmSlot* plot : m_FarmSlots)
        if (plot) plot->m_isLock = cleared < plot->FarmUnLockStageIndex;
}

void FarmWindow::Update() {
    const float frameSeconds = runtime().time().deltaTime;
    // An empty plot does not grow: the call is skipped here.
    for (FarmSlot* plot : m_FarmSlots)
        if (plot && plot->m_pCurFarmTable) plot->Grow(frameSeconds, m_isVisible);
    // The badge has its own two-second countdown, which runs with the window closed too. Counting
    // after the growth step includes plots that ripened in this frame.
    m_LeftUpdateTime -= frameSeconds;
    if (m_LeftUpdateTime >= 0) return;
    m_LeftUpdateTime = 2;
    m_LobbyNoticeCnt = 0;
    for (const FarmSlot* plot : m_FarmSlots)
        if (plot && plot->isComplte()) ++m_LobbyNoticeCnt;
    UpdateLobbyNoticeCnt();
}

void FarmWindow::UpdateLobbyNoticeCnt() {
    LobbyBadge::Show(m_LobbyNoticeCntLabelRoot, m_LobbyNoticeCntLabel, m_LobbyNoticeCnt);
}

void FarmWindow::DrawCurSeedSlot() {
    // The chosen seed as the seed list shows it, without a choice of its own.
    if (m_CurSeedSlot == nullptr) return;
    if (MaterialInvenSlot* slot = m_CurSeedSlot->GetComponent<MaterialInvenSlot>())
        slot->SetData(m_CurSelectedSeed, MaterialInvenSlotOpenType::SelectedSeedSlot);
}

// A null seed clears the choice: the seed slot and the seed pictures on the plant buttons are
// hidden. InitGUI comes first because a seed can be set before the window has been opened.
void FarmWindow::SetCurSeed(MaterialItemTable* _CurSeed) {
    InitGUI();
    m_CurSelectedSeed = _CurSeed;
    if (m_CurSeedSlot) m_CurSeedSlot->SetActive(_CurSeed != nullptr);
    if (_CurSeed) DrawCurSeedSlot();
    for (FarmSlot* plot : m_FarmSlots)
        if (plot) plot->UpdateSetSeed(_CurSeed);
}

void FarmWindow::ClickSelectSeed() { if (Main::m_SeedListWindow != nullptr) Main::m_SeedListWindow->OpenWindow(); }

void FarmWindow::ClickFarmInfoBtn(FarmSlot* _Slot) {
    if (_Slot == nullptr) return;
    for (FarmSlot* plot : m_FarmSlots) {
        if (plot == nullptr) continue;
        // Opening one panel closes the rest, so at most the tapped plot shows its info.
        if (plot->FarmArrayIndex == _Slot->FarmArrayIndex) plot->OpenInfoWindow();
        else plot->CloseInfoWindow();
    }
}

void FarmWindow::ClickSetPlantBtn(FarmSlot* _Slot) {
    if (_Slot == nullptr) return;
    // Having no seed chosen and having none left are told apart, each with its own message, before
    // anything is sent.
    if (m_CurSelectedSeed == nullptr) {
        ActivityAnswer::ShowPlain(NumberedMessage::Text(kNoSeedMessage));
        return;
    }
    if (m_CurSelectedSeed->m_CurCnt == 0) {
        ActivityAnswer::ShowPlain(NumberedMessage::Text(kSeedUsedUpMessage));
        return;
    }
    // The seed is an item, while the server is sent a farm row, so the row is looked up by the
    // item's index. A seed without a row sends nothing.
    FarmTable* row = Main::m_GameTableManager ? Main::m_GameTableManager->Find_FAT_Table_by_MITIndex(m_CurSelectedSeed->m_iIndex)
                                              : nullptr;
    if (row) StartTask(REQ_setplant(_Slot->FarmArrayIndex, row->m_Index));
}

void FarmWindow::ClickCompleteBtn(FarmSlot* _Slot) {
    if (_Slot) StartTask(REQ_getcompleteplantreward(_Slot->FarmArrayIndex));
}

void FarmWindow::ClickCancelPlantBtn(FarmSlot* _Slot) {
    if (_Slot) StartTask(REQ_cancelplant(_Slot->FarmArrayIndex));
}

// Negative arguments mean "leave the key out". (-1, -1) sends no keys, (5, -1) sends only the
// plot, and (5, 2) sends plot 5 with plant 2.
engine::Task FarmWindow::PlotRequest(std::string command, int _FarmArrayIndex, int _SetPlantIndex) {
    PHPServerLayer* server = Main::m_PHPServerLayer;
    if (!server) co_return;
    PHPServerLayer::Request request;
    request.command = std::move(command);
    request.keys = [_FarmArrayIndex, _SetPlantIndex](RequestDictionary& keys) {
        if (_FarmArrayIndex < 0) return;
        keys.Add("FarmArrayIndex", _FarmArrayIndex);
        if (_SetPlantIndex >= 0) keys.Add("SetPlantIndex", _SetPlantIndex);
    };
    co_await server->SendRequest(std::move(request));
}

// Asks about the whole farm, so it names no plot and does not pass through the send guard.
engine::Task FarmWindow::REQ_getfarminfo() { return PlotRequest("getfarminfo", -1, -1); }

// A plot change is one intent per command and plot: a tap on another plot
// waits at the request gate and is sent after the one in flight.
engine::Task FarmWindow::GuardedPlotRequest(const char* command, int _FarmArrayIndex, int _SetPlantIndex) {
    // The plant is not part of the intent: setplant on plot 5 with another seed is still the same
    // intent.
    return m_SendGuard.Guard(SendGuard::Intent(command, _FarmArrayIndex),
                             PlotRequest(command, _FarmArrayIndex, _SetPlantIndex));
}

engine::Task FarmWindow::REQ_setplant(int _FarmArrayIndex, int _SetPlantIndex) {
    return GuardedPlotRequest("setplant", _FarmArrayIndex, _SetPlantIndex);
}

engine::Task FarmWindow::REQ_cancelplant(int _FarmArrayIndex) { return GuardedPlotRequest("cancelplant", _FarmArrayIndex, -1); }

engine::Task FarmWindow::REQ_getcompleteplantreward(int _FarmArrayIndex) {
    return GuardedPlotRequest("getcompleteplantreward", _FarmArrayIndex, -1);
}

// Sets the plots the answer lists and leaves the others as they are. A record with plant -1
// empties its plot.
std::string FarmWindow::RES_getfarminfo(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    InitGUI();
    const auto changes = ReadPlotChanges(_text, [](AnswerRecord& record, PlotChange& change) {
        change.plant = record.Int(kPlant);
        change.price = record.Int(kGoldPrice);
        change.growth = record.Double(kGrowth);
        // Growth must be finite: a NaN would never compare as ripe, and it would pass through the
        // clamp into the choice of the picture step.
        return KnownPlant(change.plant) && std::isfinite(change.growth);
    });
    if (!changes) return ActivityAnswer::Damaged();
    for (const PlotChange& change : *changes)
        if (FarmSlot* plot = Plot(change.plot)) plot->SetData(change.plant, change.growth, change.price);
    return _Result;
}

std::string FarmWindow::RES_setplant(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    InitGUI();
    const auto changes = ReadPlotChanges(_text, [](AnswerRecord& record, PlotChange& change) {
        change.plant = record.Int(kPlant);
        change.price = record.Int(kGoldPrice);
        // -1 is refused here, although KnownPlant allows it, because a planting answer must name a
        // plant.
        return change.plant != -1 && KnownPlant(change.plant);
    });
    if (!changes) return ActivityAnswer::Damaged();
    for (const PlotChange& change : *changes) {
        // The seed planted is the one of the answer's plant, not whichever
        // seed happens to be chosen when the answer arrives.
        const FarmTable* plant = Main::m_GameTableManager->Find_FAT_Table(change.plant);
        MaterialItemTable* seed = Main::m_GameTableManager->Find_MIT_Table(plant->MITIndex);
        if (seed) {
            // The count is lowered here, once per record, and not when the request is sent, so a
            // refused planting costs no seed.
            --seed->m_CurCnt;
            if (seed == m_CurSelectedSeed) {
                // The last seed ends the choice: going from 3 to 2 redraws the slot with the new
                // count, going from 1 to 0 hides it and clears the plant buttons.
                if (seed->m_CurCnt <= 0) SetCurSeed(nullptr);
                else DrawCurSeedSlot();
            }
        }
        // A new plant starts at 0 seconds; this answer carries no growth.
        if (FarmSlot* plot = Plot(change.plot)) plot->SetData(change.plant, 0, change.price);
    }
    return _Result;
}

std::string FarmWindow::RES_cancelplant(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    InitGUI();
    // The plot number, already read by ReadPlotChanges, is all this answer needs, so the reader
    // accepts each record as it is.
    const auto changes = ReadPlotChanges(_text, [](AnswerRecord&, PlotChange&) { return true; });
    if (!changes) return ActivityAnswer::Damaged();
    for (const PlotChange& change : *changes)
        if (FarmSlot* plot = Plot(change.plot)) plot->SetData(-1, 0, 0);
    return _Result;
}

std::string FarmWindow::RES_getcompleteplantreward(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    InitGUI();
    const auto changes = ReadPlotChanges(_text, [](AnswerRecord& record, PlotChange& change) {
        change.gold = record.Long(kGoldTotal);
        return true;
    });
    if (!changes) return ActivityAnswer::Damaged();
    for (const PlotChange& change : *changes) {
        if (Main::m_UserData && Main::m_UserData->m_GoldController)
            Main::m_UserData->m_GoldController->SetValue(change.gold);
        FarmSlot* plot = Plot(change.plot);
        if (plot == nullptr) continue;
        // The drops come before SetData(-1), which sets m_pCurFarmTable to null and with it loses
        // the item index they need. A plot that is already empty drops nothing.
        if (plot->m_pCurFarmTable && Main::m_FarmDropItemManager) {
            const engine::Vector3 at = plot->gameObject().worldPosition();
            for (int i = 0; i < kHarvestDrops; ++i)
                Main::m_FarmDropItemManager->CreateEnemyDieDropItem(DropItemType::FARM, plot->m_pCurFarmTable->MITIndex, at);
        }
        plot->SetData(-1, 0, 0);
    }
    return _Result;
}

}  // namespace game
