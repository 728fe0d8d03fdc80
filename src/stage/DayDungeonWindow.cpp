/*
 * Runs the entry side of the day-of-week dungeon, from the weekday display to the granted start. A
 * tapped difficulty button fills in the weekday's stage row and opens the stage with it; the start
 * request then reports that row and button to the server. The answer is checked in full before it
 * updates the player's counters and the battle, and only then is the start marked as granted. The
 * row and the last button are kept as members because the request is built from them after the
 * click has returned.
 */
#include "stage/DayDungeonWindow.h"

#include <memory>
#include <vector>

#include "core/AnswerRecords.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/StageRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "stage/DayDungeonEnterBtn.h"
#include "stage/ServerStageStartInfo.h"
#include "stage/StageStartGrant.h"
#include "stage/Stage.h"
#include "text/Format.h"
#include "ui/ItemSlot.h"
#include "ui/MessageBoxManager.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"

namespace game {

namespace {

// Both ends belong to the draw. ClickStartDayDungeon passes 11 + 1 = 12 as the upper bound so that
// map 11 can come up too.
constexpr int kFirstBattleMap = 1;
constexpr int kLastBattleMap = 11;

// The result indexes arrays of seven and is added to floor and monster group numbers, so a missing
// user or a day outside 0..6, such as 7, becomes 0.
int CurDay() {
    const int day = Main::m_UserData ? Main::m_UserData->m_CurDay : 0;
    return day >= 0 && day < 7 ? day : 0;
}

}  // namespace

// Creates the elements under fixed ids; OnInitGUI later finds them by the same ids. Day slots take
// 7010 to 7016 and difficulty buttons 7020 to 7033, so more buttons or days must not run into a
// neighbouring range.
engine::SceneObject* DayDungeonWindow::BuildWidgets(engine::SceneObject& windowObject) {
    using W = WindowWidgets;
    engine::SceneObject* panel = W::AnimatedPanel(windowObject, "DayDungeonPanel", kPanelId);
    W::Widget<widgets::Label>(*panel, "TitleDayLabel", kTitleLabelId);
    W::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    W::Widget<widgets::Sprite>(*panel, "DayImageSprite", kDayImageSpriteId);
    ItemSlot::BuildWidgets(*W::Element(*panel, "TodayItemSlot", kTodayItemSlotId), true, false);
    W::Widget<widgets::Slider>(*panel, "CurDayLeftGauge", kCurDayLeftGaugeId);
    for (int d = 0; d < 7; ++d) ItemSlot::BuildWidgets(*W::Element(*panel, "DayItemSlot", kFirstDayItemSlotId + d), true, false);
    for (int i = 0; i < kEnterButtonCount; ++i) {
        engine::SceneObject* button = W::Element(*panel, "DayDungeonEnterBtn", kFirstEnterButtonId + i);
        auto* enter = button->AddComponent<DayDungeonEnterBtn>();
        // The handler calls the component on the same object directly, so these buttons need no
        // SetButtonEvent in OnInitGUI.
        button->AddComponent<widgets::Button>()->AddOnClick([enter] { enter->ClickBtn(); });
    }
    return panel;
}

// Binds the members through the id registry. Without a registry they stay null, and UpdateWindow
// tests each widget before using it.
void DayDungeonWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_TitleDayLabel = ids->FindInID<widgets::Label>(kTitleLabelId);
    m_DayImageSprite = ids->FindInID<widgets::Sprite>(kDayImageSpriteId);
    m_TodayItemSlot = ids->FindInID<ItemSlot>(kTodayItemSlotId);
    m_CurDayLeftGauge = ids->FindInID<widgets::Slider>(kCurDayLeftGaugeId);
    for (int d = 0; d < 7; ++d) m_DayItemSlot[static_cast<std::size_t>(d)] = ids->FindInID<ItemSlot>(kFirstDayItemSlotId + d);
    for (int i = 0; i < kEnterButtonCount; ++i) {
        DayDungeonEnterBtn* button = ids->FindInID<DayDungeonEnterBtn>(kFirstEnterButtonId + i);
        m_DayDungeonEnterBtn[static_cast<std::size_t>(i)] = button;
        if (button == nullptr) continue;
        button->m_Index = i;
        // Levels rise by 20 per button: index 0 gives 20, index 1 gives 40 and index 13 gives 280.
        button->m_EnemyLevel = 20 * i + 20;
    }
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
}

// Fills the title and the material slots from the current weekday. For day 2 the title shows the
// third letter, and material 100 goes both into the third day slot and into the slot for today.
void DayDungeonWindow::UpdateWindow() {
    const int today = CurDay();
    if (m_TitleDayLabel) m_TitleDayLabel->SetText(text::Format("요일던전({0})", kDayLetters[static_cast<std::size_t>(today)]));
    GameTableManager* tables = Main::m_GameTableManager;
    for (int d = 0; d < 7; ++d) {
        MaterialItemTable* item = tables ? tables->Find_MIT_Table(kDayMaterials[static_cast<std::size_t>(d)]) : nullptr;
        if (ItemSlot* slot = m_DayItemSlot[static_cast<std::size_t>(d)]) slot->SetData(item, ItemSlotOpenType::ShowNameOnly, -1);
        if (d == today && m_TodayItemSlot != nullptr) m_TodayItemSlot->SetData(item, ItemSlotOpenType::ShowNameOnly, -1);
    }
}

void DayDungeonWindow::ClickStartDayDungeon(DayDungeonEnterBtn* _Btn) {
    Stage* stage = Main::m_Stage;
    GameTableManager* tables = Main::m_GameTableManager;
    // There is one battle: none starts while another loads or runs.
    if (_Btn == nullptr || stage == nullptr || tables == nullptr || Stage::isBattleUnderway()) return;
    // Floor and monster group follow the same weekday: day 3 takes floor 8003 and, below, group
    // 1004.
    StageStateTable* row = tables->Find_SST_Table(Stage::kDayDungeonFloorBase + CurDay());
    if (row == nullptr) {
        runtime().log().Warning("the day-of-week dungeon has no stage row for this weekday");
        return;
    }
    // Set before OpenStage, together with m_CurSST, because REQ_StartDayDungeon reads both to name
    // the button and the row.
    m_pLastClickDayDungeonEnterBtn = _Btn;
    stage->m_StageType = StageType::DayDungeon;
    m_CurSST = row;
    // This edits the shared table row itself, not a copy. The group, map, level and name stay in
    // it until the next click on a difficulty button for that weekday overwrites them.
    row->m_iMGT_Index = kFirstMonsterGroup + CurDay();
    row->m_UseMapIndex = runtime().gameRandom().Range(kFirstBattleMap, kLastBattleMap + 1);
    row->m_iMonsterLevel = _Btn->m_EnemyLevel;
    row->m_StageName = "DayDungeon";
    stage->OpenStage(row);
}

engine::Task DayDungeonWindow::REQ_StartDayDungeon() {
    if (Main::m_PHPServerLayer == nullptr || m_CurSST == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "startdaydungeon";
    // The callback reads the members when it is called, not when the request is made, hence its
    // own null tests. It captures this, so the window has to live until then.
    request.keys = [this](RequestDictionary& dictionary) {
        dictionary.Add("StageIndex", m_CurSST ? m_CurSST->m_Floor : 0);
        dictionary.Add("StageStartCnt", Main::m_UserData ? Main::m_UserData->m_UserInfo.m_StageStartCnt : 0);
        dictionary.Add("EnterIndex", m_pLastClickDayDungeonEnterBtn ? m_pLastClickDayDungeonEnterBtn->m_Index : 0);
        dictionary.Add("MyLevel", Main::m_CharacterManager ? Main::m_CharacterManager->GetCharAverageLevel() : 0);
        dictionary.Add("MonsterLevel", m_CurSST ? m_CurSST->m_iMonsterLevel : 0);
    };
    engine::Task sending = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(sending);
}

// Answers a start request. "0" shows the refusal, another result except "1" is passed back with no
// effect, and "1" is parsed completely before the first value is applied.
std::string DayDungeonWindow::RES_StartDayDungeon(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        StageStartGrant::ShowRefusal();
        return _Result;
    }
    if (_Result != "1") return _Result;
    // One start record while the answer is still being checked: the part shared through
    // StageStartGrant, and the fields 6 to 9 of this dungeon.
    struct Start {
        StageStartGrant grant;
        std::int64_t tickets = 0;
        int day = 0;
        float dayValue = 0;
        int gauge = 0;
    };
    AnswerRecords records = AnswerRecords::Parse(_text);
    std::vector<Start> starts;
    for (AnswerRecord& record : records) {
        if (!record.Require(10)) break;
        Start start;
        if (!start.grant.Read(record)) break;
        start.tickets = record.Long(6);
        // The weekday is limited to 0..6, the range that the letter and material arrays can be
        // indexed with.
        start.day = record.IntInRange(7, 0, 6);
        start.dayValue = record.Float(8);
        start.gauge = record.Int(9);
        if (record.failed()) break;
        starts.push_back(std::move(start));
    }
    // An answer without records is refused as well, since it would grant a start with no start
    // info for the battle. One bad record refuses them all.
    if (starts.empty() || starts.size() != records.size()) {
        runtime().log().Warning("answer startdaydungeon refused: " +
                                (records.anyFailed() ? records.firstError() : std::string("no usable start record")));
        StageStartGrant::ShowRefusal();
        return "0";
    }
    Stage* stage = Main::m_Stage;
    UserData* user = Main::m_UserData;
    for (Start& start : starts) {
        if (stage != nullptr) stage->m_StageType = StageType::DayDungeon;
        if (user != nullptr) {
            user->m_UserInfo.m_StageStartCnt = start.grant.stageStartCnt;
            user->m_CurDay = start.day;
            // Both multipliers grow with the weekday from their defaults: day 4 adds 4 to the
            // attack multiplier and 0.5 * 4 = 2 to the health one. They are computed from the
            // defaults, so repeated starts do not add up.
            user->m_CurDayDungeonAttackStrMulti = user->m_CurDayDungeonDefaultAttackStrMulti + static_cast<float>(start.day);
            user->m_CurDayDungeonHPMulti = user->m_CurDayDungeonDefaultHPMulti + 0.5f * static_cast<float>(start.day);
            user->m_CurDayValue = start.dayValue;
            if (user->m_RaidTicketController != nullptr) user->m_RaidTicketController->SetValue(start.tickets);
        }
        if (Main::m_LobbyWindowManager != nullptr) Main::m_LobbyWindowManager->SetBoxGaugeValue(start.gauge);
        if (stage != nullptr) {
            stage->m_Battle.ResetGroupInfo();
            // The info is moved into the battle, so start.grant.info must not be read after this
            // line.
            stage->m_Battle.SetServerStageStartInfo(std::move(start.grant.info));
        }
    }
    // Set last, once the counters and the battle hold the new start; the refused paths return
    // earlier and leave the flag as it was.
    if (stage != nullptr) stage->m_StartGranted = true;
    return _Result;
}

engine::Task DayDungeonWindow::REQ_DayDungeonClear() {
    PHPServerLayer* server = Main::m_PHPServerLayer;
    if (server == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "daydungeonclear";
    // The report's keys come from the server layer. The answer is handled by
    // DayDungeonResultWindow::RES_DayDungeonClear, not by this window.
    request.keys = [server](RequestDictionary& dictionary) { server->AddStageClearKeys(dictionary); };
    engine::Task sending = server->SendRequest(std::move(request));
    co_await std::move(sending);
}

}  // namespace game
