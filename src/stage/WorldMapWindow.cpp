/*
 * Runs the world map: area icons under five difficulty tabs, buttons that open the other battle
 * windows, and the mine slots. BuildWidgets creates the objects under fixed ids, and OnInitGUI
 * finds them again by those ids and binds the clicks by name. Opening the map requests the mines'
 * start times; the answer handlers write server values into the shared mine and material tables,
 * and the slots are then redrawn from those rows. Update refreshes the slots on a timer while the
 * window is visible. Answers are checked for their number of fields before any of their values are
 * stored.
 */
#include "stage/WorldMapWindow.h"

#include <algorithm>
#include <vector>

#include "activities/PlayerProgress.h"
#include "core/AnswerRecords.h"
#include "core/Lobby.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "battle/FarmDropItemManager.h"
#include "stage/MapDragAndScaleManager.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/StageRows.h"
#include "engine/Runtime.h"
#include "platform/Analytics.h"
#include "raids/AzitMapWindow.h"
#include "raids/DefenseTownWindow.h"
#include "raids/PvPWindow.h"
#include "stage/MapIcon.h"
#include "stage/MineSlot.h"
#include "stage/StageListWindow.h"
#include "stage/StageWindowManager.h"
#include "text/Format.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "ui/CommonFuctions.h"
#include "ui/MessageBoxManager.h"
#include "ui/OptionWindow.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "union/UnionAzitMapWindow.h"
#include "union/UnionRaidMapWindow.h"
#include "widgets/Button.h"
#include "widgets/Toggle.h"

namespace game {

namespace {

constexpr const char* kUpgradedFormat = "{0}광산을 +10 레벨업 하였습니다. 최대 채굴량이 +10 늘어납니다.";
// The position is the tab index: entry d is bound to tab d, and the method it names must call
// ClickDiff with d. Each name also has to be registered in GC_MESSAGES.
constexpr const char* kDiffClicks[WorldMapWindow::kDiffCount] = {"ClickEasy", "ClickNormal", "ClickHard", "ClickHell",
                                                                  "ClickHell2"};

void PlainMessage(const std::string& text) {
    if (Main::m_MessageBoxManager != nullptr) Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, text);
}

MineTable* MineAt(int index) { return Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIE_Table(index) : nullptr; }

// Applies entry i of the ','-list to mine row i, all or nothing.
template <class T, class Apply>
bool LoadMineList(const std::string& list, Apply apply) {
    GameTableManager* tables = Main::m_GameTableManager;
    if (tables == nullptr) return false;
    // Every piece is parsed before the first row is touched; this is what makes the load all or
    // nothing. For "3,x,7" the second piece fails and no row changes.
    std::vector<T> values;
    for (const std::string& piece : text::Split(list, ',')) {
        T value{};
        if (!text::TryParse(piece, value)) return false;
        values.push_back(value);
    }
    std::size_t i = 0;
    for (auto& row : tables->m_MIE) {
        // A list shorter than the table ends the walk early and still counts as a success; entries
        // beyond the last row are ignored.
        if (i >= values.size()) break;
        if (row) apply(*row, values[i]);
        // Counts empty rows too, so that entries stay aligned with table positions: with "3,0,7"
        // and row 1 empty, row 0 takes 3, the 0 is dropped and row 2 takes 7.
        ++i;
    }
    return true;
}

}  // namespace

engine::SceneObject* WorldMapWindow::BuildWidgets(engine::SceneObject& windowObject) {
    using W = WindowWidgets;
    engine::SceneObject* panel = W::AnimatedPanel(windowObject, "WorldMapPanel", kPanelId);
    // The map itself: icons and the current-area marker on the move centre, which
    // the drag moves, under the scale centre, which the pinch scales.
    engine::SceneObject* scaleCenter = panel->CreateChild("ScaleCenter");
    auto* dragAndScale = scaleCenter->AddComponent<MapDragAndScaleManager>();
    engine::SceneObject* moveCenter = scaleCenter->CreateChild("MoveCenter");
    dragAndScale->m_ScaleCenter = scaleCenter;
    dragAndScale->m_MoveCenter = moveCenter;
    dragAndScale->m_trTestFlagPoint = W::Element(*moveCenter, "CurPosCharRoot", kCurPosCharRootId);
    dragAndScale->m_AreaFocusTarget = panel->CreateChild("AreaFocusTarget");
    W::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    W::Widget<widgets::Button>(*panel, "RaidBtn", kRaidButtonId);
    W::Widget<widgets::Button>(*panel, "PvPBtn", kPvPButtonId);
    W::Widget<widgets::Button>(*panel, "AzitBtn", kAzitButtonId);
    W::Widget<widgets::Button>(*panel, "UnionAzitBtn", kUnionAzitButtonId);
    W::Widget<widgets::Button>(*panel, "UnionRaidBtn", kUnionRaidButtonId);
    engine::SceneObject* diffRoot = W::Element(*panel, "DiffRoot", kDiffRootId);
    for (int d = 0; d < kDiffCount; ++d) {
        // Button and toggle sit on the same object, so OnInitGUI finds both under one id.
        engine::SceneObject* tab = W::Element(*diffRoot, "DiffBtn", kFirstDiffButtonId + d);
        tab->AddComponent<widgets::Button>();
        tab->AddComponent<widgets::Toggle>();
        W::Element(*tab, "DiffLock", kFirstDiffLockId + d);
    }
    std::array<engine::SceneObject*, kDiffCount> groups{};
    // The icon groups hang under the move centre, so they travel with the drag. They must exist
    // before the icons, which are created as their children.
    for (int d = 0; d < kDiffCount; ++d) groups[static_cast<std::size_t>(d)] = W::Element(*moveCenter, "DiffIcons", kFirstDiffRootId + d);
    // Each group takes 14 icons, 70 / 5: icon 13 goes to group 0, icon 14 to group 1 and icon 69
    // to group 4. Raising kMapIconCount alone would index past the last group.
    for (int i = 0; i < kMapIconCount; ++i)
        MapIcon::BuildWidgets(*W::Element(*groups[static_cast<std::size_t>(i / 14)], "MapIcon", kFirstMapIconId + i));
    // Mine slots are children of the panel and not of the move centre, so dragging or scaling the
    // map leaves them in place.
    for (int k = 0; k < kMineSlotCount; ++k) MineSlot::BuildWidgets(*W::Element(*panel, "MineSlot", kFirstMineSlotId + k));
    return panel;
}

// Ids are looked up once and the pointers kept for the other methods, which test most of them for
// null before use. Without an id manager nothing is bound and the fields keep their defaults.
void WorldMapWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_CurPosCharRoot = ids->FindObjectInID(kCurPosCharRootId);
    m_DiffRoot = ids->FindObjectInID(kDiffRootId);
    for (int i = 0; i < kMapIconCount; ++i) m_WorldMapIcons[static_cast<std::size_t>(i)] = ids->FindInID<MapIcon>(kFirstMapIconId + i);
    for (int k = 0; k < kMineSlotCount; ++k) m_MineSlots[static_cast<std::size_t>(k)] = ids->FindInID<MineSlot>(kFirstMineSlotId + k);
    engine::SceneObject* self = &gameObject();
    for (int d = 0; d < kDiffCount; ++d) {
        const auto slot = static_cast<std::size_t>(d);
        m_DiffBtns[slot] = ids->FindInID<widgets::Button>(kFirstDiffButtonId + d);
        m_DiffBtnsToggle[slot] = ids->FindInID<widgets::Toggle>(kFirstDiffButtonId + d);
        m_DiffBtnsRoot[slot] = ids->FindObjectInID(kFirstDiffRootId + d);
        m_DiffBtnsLockObj[slot] = ids->FindObjectInID(kFirstDiffLockId + d);
        ids->SetButtonEvent(kFirstDiffButtonId + d, self, kDiffClicks[slot]);
    }
    ids->SetButtonEvent(kCloseButtonId, self, "ClickCloseBtn");
    ids->SetButtonEvent(kRaidButtonId, self, "ClickRaidBtn");
    ids->SetButtonEvent(kPvPButtonId, self, "ClickPvPBtn");
    ids->SetButtonEvent(kAzitButtonId, self, "ClickAzitBtn");
    ids->SetButtonEvent(kUnionAzitButtonId, self, "ClickUnionAzitBtn");
    ids->SetButtonEvent(kUnionRaidButtonId, self, "ClickUnionRaidBtn");
}

// Hides the gold panel for as long as the map is open; CloseWindow shows it again, so every way of
// closing the map has to go through that method.
void WorldMapWindow::OpenWindow() {
    if (Main::m_LobbyWindowManager != nullptr) Main::m_LobbyWindowManager->ShowGoldPanel(false);
    if (Main::m_Analytics != nullptr) Main::m_Analytics->LogScreen("WorldMap");
    WindowBase::OpenWindow();
    m_FirstOnceClickDiff = false;
    if (m_DiffRoot != nullptr) m_DiffRoot->SetActive(true);
    if (Main::m_OptionWindow != nullptr) Main::m_OptionWindow->ShowTutorialTalk(TutorialType::WORLDMAP, false);
    // The start times are asked for anew on each opening. The window is already open by then, so
    // the slots work from the values held in the table until the answer arrives.
    StartTask(REQ_openminestageclear());
}

void WorldMapWindow::CloseWindow() {
    if (Main::m_LobbyWindowManager != nullptr) Main::m_LobbyWindowManager->ShowGoldPanel(true);
    WindowBase::CloseWindow();
}

void WorldMapWindow::ClickCloseBtn() {
    CloseWindow();
    // In lobby mode the lobby state is left alone. A missing stage window manager counts as not
    // being in lobby mode, so the state is then set to LOBBY.
    const bool lobbyMode = Main::m_StageWindowManager != nullptr && Main::m_StageWindowManager->m_LobbyMode;
    if (!lobbyMode && Main::m_Lobby != nullptr) Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
}

// Each tab spans 140 stages and the next one opens exactly at the boundary: 139 gives 1, 140 gives
// 2, 559 gives 4. From 560 on the result stays at 5, which must not exceed kDiffCount.
int WorldMapWindow::EnabledDiffCount(std::int64_t _NextStage) {
    if (_NextStage < 140) return 1;
    if (_NextStage < 280) return 2;
    if (_NextStage < 420) return 3;
    if (_NextStage < 560) return 4;
    return 5;
}

void WorldMapWindow::UpdateWindow() {
    // A next stage of 280 gives 3: tabs 0 to 2 are enabled, and tabs 3 and 4 are disabled and show
    // their locks.
    const int enabled = EnabledDiffCount(PlayerProgress::NextStageFloor());
    for (int d = 0; d < kDiffCount; ++d) {
        const auto slot = static_cast<std::size_t>(d);
        if (m_DiffBtns[slot] != nullptr) m_DiffBtns[slot]->SetIsEnabled(d < enabled);
        if (m_DiffBtnsLockObj[slot] != nullptr) m_DiffBtnsLockObj[slot]->SetActive(d >= enabled);
        CommonFuctions::ActiveSubBtnState(m_DiffBtns[slot]);
    }
    if (GameTableManager* tables = Main::m_GameTableManager) {
        std::size_t i = 0;
        for (auto& row : tables->m_WMT) {
            if (i >= m_WorldMapIcons.size()) break;
            // The icon gets a pointer to the table's own row, so the row must stay where it is
            // while the icon uses it. An empty row still uses up its icon position, which keeps
            // later icons on their own areas.
            if (row && m_WorldMapIcons[i] != nullptr) m_WorldMapIcons[i]->SetData(&*row);
            ++i;
        }
    }
    UpdateMineUI();
}

// Pairs mine rows with slots by position and hands each slot a pointer to its row. Rows beyond the
// 15 slots are not shown, and does nothing when there are no tables.
void WorldMapWindow::UpdateMineUI() {
    GameTableManager* tables = Main::m_GameTableManager;
    if (tables == nullptr) return;
    std::size_t i = 0;
    for (auto& row : tables->m_MIE) {
        if (i >= m_MineSlots.size()) break;
        if (row && m_MineSlots[i] != nullptr) m_MineSlots[i]->SetData(&*row);
        ++i;
    }
}

MineSlot* WorldMapWindow::MineSlotAt(int mineIndex) const {
    // Mine indexes come from server answers, so the range is tested before the array is read: 14
    // is the last valid index, while 15 and -1 give null.
    if (mineIndex < 0 || mineIndex >= kMineSlotCount) return nullptr;
    return m_MineSlots[static_cast<std::size_t>(mineIndex)];
}

void WorldMapWindow::Update() {
    // The countdown stands still while the window is hidden, and no slot is redrawn.
    if (!m_isVisible) return;
    m_fUpdatTime -= runtime().time().deltaTime;
    if (m_fUpdatTime >= 0) return;
    // The timer restarts at the full second and drops any overshoot: 0.01 left and a frame of 0.03
    // gives -0.02, then 1.0 again. The field starts at 5, so the very first refresh comes later
    // than the following ones.
    m_fUpdatTime = kMineRefreshSeconds;
    for (MineSlot* slot : m_MineSlots)
        if (slot != nullptr) slot->UpdateUI();
}

void WorldMapWindow::SetMapFocus(MapIcon* _Icon) {
    m_CurSelectedMapIcon = _Icon;
    // A null icon only clears the selection; the stage list opens just for a real icon, with that
    // icon's area row.
    if (_Icon != nullptr && Main::m_StageListWindow != nullptr) Main::m_StageListWindow->OpenWindow(_Icon->m_pWMT);
}

// Shows the icon group of one tab and hides the other four. _Diff indexes the toggle array
// directly, so it must lie between 0 and 4, as it does for the five tab handlers.
void WorldMapWindow::ClickDiff(int _Diff) {
    for (int d = 0; d < kDiffCount; ++d)
        if (m_DiffBtnsRoot[static_cast<std::size_t>(d)] != nullptr) m_DiffBtnsRoot[static_cast<std::size_t>(d)]->SetActive(d == _Diff);
    if (widgets::Toggle* toggle = m_DiffBtnsToggle[static_cast<std::size_t>(_Diff)]) toggle->SetValue(true);
}

void WorldMapWindow::ClickRaidBtn() {
    // Like the other mode buttons below, this opens its window without closing the map.
    if (Main::m_DefenseTownWindow != nullptr) Main::m_DefenseTownWindow->OpenWindow();
}

void WorldMapWindow::ClickPvPBtn() {
    if (Main::m_PvPWindow != nullptr) Main::m_PvPWindow->OpenWindow();
}

void WorldMapWindow::ClickAzitBtn() {
    if (Main::m_AzitMapWindow != nullptr) Main::m_AzitMapWindow->OpenWindow();
}

void WorldMapWindow::ClickUnionAzitBtn() {
    if (Main::m_UnionAzitMapWindow != nullptr) Main::m_UnionAzitMapWindow->OpenWindow();
}

void WorldMapWindow::ClickUnionRaidBtn() {
    if (Main::m_UnionRaidMapWindow != nullptr) Main::m_UnionRaidMapWindow->OpenWindow();
}

void WorldMapWindow::LoadServerMineAddLevels(const std::string& _strLevels) {
    // The template argument picks the number type each piece must parse as. A refused list is only
    // logged, and the levels already in the rows stay.
    if (!LoadMineList<int>(_strLevels, [](MineTable& row, int value) { row.m_iAddLevel = value; }))
        runtime().log().Warning("mine levels refused: not a list of numbers");
}

void WorldMapWindow::LoadServerMineStartTime(const std::string& _strTimes) {
    if (!LoadMineList<double>(_strTimes, [](MineTable& row, double value) { row.m_fMineStartTime = value; }))
        runtime().log().Warning("mine start times refused: not a list of numbers");
}

// The command is taken by value because a coroutine keeps its parameters in its own frame; a
// reference to the caller's string could dangle after a suspension.
engine::Task WorldMapWindow::SendMineRequest(std::string command, int mineIndex) {
    if (Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    // Worked out before the move in the next step, since a moved-from string no longer holds a
    // dependable value. The opening request covers all mines and sends no MineIndex, so the 0 its
    // caller passes is never used.
    const bool keyed = command != "openminestageclear";
    request.command = std::move(command);
    if (keyed) request.keys = [mineIndex](RequestDictionary& dictionary) { dictionary.Add("MineIndex", mineIndex); };
    engine::Task sending = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(sending);
}

engine::Task WorldMapWindow::REQ_openminestageclear() {
    return m_Guard.Guard(SendGuard::Intent("openminestageclear"), SendMineRequest("openminestageclear", 0));
}

engine::Task WorldMapWindow::REQ_upgrademinestageclear(int _MineIndex) {
    // The mine index is part of the intent, so requests for two different mines are told apart, as
    // are an upgrade and a collect of the same mine.
    return m_Guard.Guard(SendGuard::Intent("upgrademinestageclear", _MineIndex),
                         SendMineRequest("upgrademinestageclear", _MineIndex));
}

engine::Task WorldMapWindow::REQ_getmineresource(int _MineIndex) {
    return m_Guard.Guard(SendGuard::Intent("getmineresource", _MineIndex), SendMineRequest("getmineresource", _MineIndex));
}

std::string WorldMapWindow::RES_openminestageclear(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") PlainMessage("");
    if (_Result != "1") return _Result;
    AnswerRecords records = AnswerRecords::Parse(_text);
    // All records are checked before the first is applied. Returning "0" turns an answer that
    // claimed success into a failure for the caller.
    if (!records.RequireAll(2)) {
        runtime().log().Warning("answer openminestageclear refused: " + records.firstError());
        return "0";
    }
    // Field 1 holds the whole list of start times, one entry per mine row. If it does not parse,
    // the loader logs it and keeps the old times, and the result is still "1".
    for (AnswerRecord& record : records) LoadServerMineStartTime(record.Text(1));
    UpdateMineUI();
    return _Result;
}

std::string WorldMapWindow::RES_upgrademinestageclear(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") PlainMessage("");
    if (_Result != "1") return _Result;
    AnswerRecords records = AnswerRecords::Parse(_text);
    struct Upgrade {
        int mine = 0;
        int level = 0;
    };
    // Parsed upgrades wait here until the whole answer has proved readable; the size comparison
    // after the loop detects a record that stopped it.
    std::vector<Upgrade> upgrades;
    for (AnswerRecord& record : records) {
        if (!record.Require(3)) break;
        Upgrade upgrade{record.Int(1), record.Int(2)};
        if (record.failed()) break;
        upgrades.push_back(upgrade);
    }
    if (upgrades.size() != records.size()) {
        runtime().log().Warning("answer upgrademinestageclear refused: " + records.firstError());
        return "0";
    }
    const int language = CommonFuctions::SelectedLanguageIndex();
    for (const Upgrade& upgrade : upgrades) {
        MineTable* mine = MineAt(upgrade.mine);
        // An index without a mine row is skipped and the remaining upgrades still apply.
        if (mine == nullptr) continue;
        // The level replaces the old one. The +10 in the message is fixed text and is not computed
        // from this value.
        mine->m_iAddLevel = upgrade.level;
        if (MineSlot* slot = MineSlotAt(upgrade.mine)) slot->UpdateUI();
        const MaterialItemTable* item = Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIT_Table(mine->m_iMITIndex) : nullptr;
        // The message names the material the mine yields; an unknown item leaves that place in the
        // sentence blank.
        PlainMessage(text::Format(kUpgradedFormat, item ? InLanguage(item->m_ItemName, language) : std::string()));
    }
    return _Result;
}

std::string WorldMapWindow::RES_getmineresource(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") PlainMessage("");
    if (_Result != "1") return _Result;
    AnswerRecords records = AnswerRecords::Parse(_text);
    // One collected mine. The amount only decides how many pictures fly, while count becomes the
    // stock of the material.
    struct Collect {
        int mine = 0;
        double startTime = 0;
        int material = 0;
        int amount = 0;
        int count = 0;
    };
    std::vector<Collect> collected;
    for (AnswerRecord& record : records) {
        if (!record.Require(6)) break;
        Collect c{record.Int(1), record.Double(2), record.Int(3), record.Int(4), record.Int(5)};
        if (record.failed()) break;
        collected.push_back(c);
    }
    if (collected.size() != records.size()) {
        runtime().log().Warning("answer getmineresource refused: " + records.firstError());
        return "0";
    }
    for (const Collect& c : collected) {
        MaterialItemTable* item = Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIT_Table(c.material) : nullptr;
        // Assigned and not added, so the server's count stands and applying the same answer twice
        // does no harm.
        if (item != nullptr) item->m_CurCnt = c.count;
        if (MineTable* mine = MineAt(c.mine)) {
            mine->m_fMineStartTime = c.startTime;
            if (MineSlot* slot = MineSlotAt(c.mine)) slot->UpdateUI();
        }
        // Rounds up to one picture per ten units: 25 gives 2.5 + 0.999 = 3.499, so 3; 10 gives 1;
        // 1 gives 1; 0 gives none. An amount of 5000 would give 500 and is cut to 100.
        const int drops =
            std::min(static_cast<int>(static_cast<float>(c.amount) / 10.0f + 0.999f), kMostMineDropPictures);
        // Only the pictures are skipped here; the stock and the mine's start time have already
        // been updated.
        if (item == nullptr || Main::m_FarmDropItemManager == nullptr) continue;
        // The fly-outs start at the mine the answer names: a second mine
        // clicked while this one was collected is the last clicked one.
        const MineSlot* slot = MineSlotAt(c.mine);
        // A mine without a slot falls back to the last clicked object, and without that to a
        // default position.
        const engine::SceneObject* from = slot != nullptr ? &slot->gameObject() : m_LastClickMineObj;
        const engine::Vector3 at = from != nullptr ? from->worldPosition() : engine::Vector3{};
        for (int k = 0; k < drops; ++k)
            Main::m_FarmDropItemManager->CreateEnemyDieDropItem(DropItemType::FARM, c.material, at);
    }
    return _Result;
}

}  // namespace game
