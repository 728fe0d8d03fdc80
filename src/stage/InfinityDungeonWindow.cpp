/*
 * Drives an endless-dungeon run from the lobby to its result by way of three server requests. Each
 * REQ_ coroutine sends a command, and the RES_ method of the same name takes the answer, returning
 * "0" when it refuses the content. The answers feed one shared player record, which the window's
 * labels, the entry cost and the result window read. A start answer sets up the stage and closes
 * this window; an end answer updates the record and hands it to the result window. Answers are
 * read in full before members change, so a refused one leaves the earlier state standing.
 */
#include "stage/InfinityDungeonWindow.h"

#include <memory>

#include "battle/BattleManager.h"
#include "activities/AchievementListWindow.h"
#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "data/StageRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "stage/InfinityDungeonResultWindow.h"
#include "stage/InfinityRankingRow.h"
#include "stage/ServerStageStartInfo.h"
#include "stage/Stage.h"
#include "text/Format.h"
#include "ui/MessageBoxManager.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

namespace {

// Places up to and including this one are shown as a plain rank, later ones with a percentage
// band.
constexpr int kNamedRanks = 16;
constexpr int kFirstBattleMap = 1;
constexpr int kLastBattleMap = 11;

void PlainMessage(const std::string& text) {
    if (Main::m_MessageBoxManager != nullptr) Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, text);
}

// The counter goes out with both the start and the end request, and both answers write it back to
// the user data. It is 0 while there is no user data.
int StartCount() { return Main::m_UserData ? Main::m_UserData->m_UserInfo.m_StageStartCnt : 0; }

}  // namespace

// The row prefab is registered before the list that names it is built. The ids given here are the
// ones OnInitGUI looks up.
engine::SceneObject* InfinityDungeonWindow::BuildWidgets(engine::SceneObject& windowObject) {
    using W = WindowWidgets;
    InfinityRankingRow::RegisterPrefab(windowObject.runtime().resources());
    engine::SceneObject* panel = W::AnimatedPanel(windowObject, "InfinityDungeonPanel", kPanelId);
    PooledRowList::BuildWidgets(*panel, kScrollViewId, kGridId, kRowTemplateId, InfinityRankingRow::kRowPrefab);
    W::Widget<widgets::Button>(*panel, "ReflashBtn", kRefreshButtonId);
    W::Widget<widgets::Label>(*panel, "LeftAttackCntLabel", kAttackCntLabelId);
    W::Widget<widgets::Label>(*panel, "RankingLabel", kRankingLabelId);
    W::Widget<widgets::Label>(*panel, "PointLabel", kPointLabelId);
    W::Widget<widgets::Button>(*panel, "StartBtn", kStartButtonId);
    W::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    return panel;
}

void InfinityDungeonWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_List.Bind(*ids, kScrollViewId, kGridId, kRowTemplateId);
    m_LeftAttackCntLabel = ids->FindInID<widgets::Label>(kAttackCntLabelId);
    m_RankingLabel = ids->FindInID<widgets::Label>(kRankingLabelId);
    m_PointLabel = ids->FindInID<widgets::Label>(kPointLabelId);
    ids->SetButtonEvent(kRefreshButtonId, &gameObject(), "ClickListReflash");
    ids->SetButtonEvent(kStartButtonId, &gameObject(), "ClickStartInfinityDungeon");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
}

// The task is started by name, so the string must match the Req_Ranking entry in GC_MESSAGES. The
// answer arrives later and refreshes the labels and list through UpdateWindow.
void InfinityDungeonWindow::OpenWindow() {
    StartTask("Req_Ranking");
    WindowBase::OpenWindow();
}

void InfinityDungeonWindow::Update() { m_List.Tick(runtime().time().deltaTime); }

std::string InfinityDungeonWindow::RankingText(int ranking, int totalCount) {
    if (ranking <= kNamedRanks) return text::Format("{0} 위", ranking);
    // No ranked players counted: there is no share to show.
    if (totalCount <= 0) return "-";
    // Adding 1 before truncation keeps the shown share from being 0%: rank 17 of 200 gives 8.5 + 1
    // = 9.5, which reads 9 and falls in the first band, while 300 of 1000 gives 31 and falls in
    // the second.
    const float share = static_cast<float>(ranking) / static_cast<float>(totalCount) * 100.0f + 1.0f;
    // The share is truncated before it is placed: 100.5 still reads 100.
    if (!(share >= 0.0f && share < 101.0f)) return "-";
    const int p = static_cast<int>(share);
    if (p <= 20) return text::Format("{0}(상위{1:F0}%)", ranking, p);
    if (p <= 60) return text::Format("{0}(중위{1:F0}%)", ranking, p);
    return text::Format("{0}(하위{1:F0}%)", ranking, p);
}

// Redraws everything from the stored record and list, so both must be assigned before the call.
void InfinityDungeonWindow::UpdateWindow() {
    const InfinityDungeonBossData& data = m_InfinityDungeonBossData;
    if (m_LeftAttackCntLabel) m_LeftAttackCntLabel->SetText(text::Format("{0}", data.m_AttackCnt));
    if (m_RankingLabel) m_RankingLabel->SetText(RankingText(data.m_iCurRanking, data.m_iTotalCnt));
    if (m_PointLabel) m_PointLabel->SetText(text::Format("{0:N0}", data.m_AttackPoint));
    m_List.Begin();
    // Rows are taken between Begin and End in list order. An entry for which no row can be had is
    // passed over.
    for (const RankingEntry& entry : m_RankingList)
        if (InfinityRankingRow* row = m_List.Take<InfinityRankingRow>()) row->SetData(entry.m_Ranking, entry.m_UserNickName, entry.m_Point);
    m_List.End(kRankingRelayoutSeconds);
}

// Clicks within the interval are dropped, not queued: after a refresh at 10.0 s, a click at 12.0 s
// is still ignored and one at 12.1 s is sent. The very low starting time lets the first click
// through, and opening the window does not touch the timer.
void InfinityDungeonWindow::ClickListReflash() {
    const float now = static_cast<float>(runtime().time().time);
    if (now - fLastReflashTime <= kRefreshSeconds) return;
    fLastReflashTime = now;
    StartTask("Req_Ranking");
}

std::int64_t InfinityDungeonWindow::EntryCost() const {
    // The count is widened to 64 bits before the multiplication, so a large count cannot overflow
    // int. With 0 attacks the entry costs 10 tickets, with 3 it costs 40.
    return std::int64_t{m_InfinityDungeonBossData.m_AttackCnt} * 10 + 10;
}

// Only puts up a message and sends nothing itself. The ticket balance is compared with the cost
// here but not reduced; the new balance comes with the start answer.
void InfinityDungeonWindow::ClickStartInfinityDungeon() {
    MessageBoxManager* box = Main::m_MessageBoxManager;
    if (box == nullptr) return;
    const std::int64_t cost = EntryCost();
    const ValueController* tickets = Main::m_UserData ? Main::m_UserData->m_RaidTicketController : nullptr;
    // Missing user data or a missing ticket controller counts as too few tickets. Both messages
    // are formatted with the cost.
    if (tickets != nullptr && tickets->isEnoughValue(cost))
        box->Add_Message(GameMessageType::EnterInfinityDungeon, text::Format(NumberedMessage::Text(kEnterMessage), cost));
    else
        box->Add_Message(GameMessageType::NorMessage, text::Format(NumberedMessage::Text(kNoTicketMessage), cost));
}

// The entry point that StartTask reaches by name, both on opening and on refresh; it ends when the
// request task does.
engine::Task InfinityDungeonWindow::Req_Ranking() {
    engine::Task ranking = REQ_infinitydungeonranking();
    co_await std::move(ranking);
}

engine::Task InfinityDungeonWindow::REQ_infinitydungeonranking() {
    // The hold is a local of the coroutine, so it lasts across the co_await and is released when
    // the task ends on any path. If it is not obtained, nothing is sent.
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("infinitydungeonranking"));
    if (!hold || Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "infinitydungeonranking";
    engine::Task sending = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(sending);
}

engine::Task InfinityDungeonWindow::REQ_StartInfinityDungeon() {
    // There is one battle: a start tapped while a battle loads or runs sends nothing.
    if (Stage::isBattleUnderway()) co_return;
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("startinfinitydungeon"));
    if (!hold || Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "startinfinitydungeon";
    request.keys = [](RequestDictionary& dictionary) {
        dictionary.Add("StageStartCnt", StartCount());
        dictionary.Add("VerCheck12", "check");
    };
    engine::Task sending = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(sending);
}

engine::Task InfinityDungeonWindow::REQ_EndInfinityDungeon() {
    if (Main::m_PHPServerLayer == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "endinfinitydungeon";
    request.keys = [this](RequestDictionary& dictionary) {
        // Stands in when there is no battle manager. It is static because the reference bound
        // below needs an object that outlives the expression.
        static const ServerStageStartInfo kNoRun;
        const ServerStageStartInfo& counted =
            Main::m_BattleManager ? Main::m_BattleManager->m_ClientStageStartInfo : kNoRun;
        dictionary.Add("StageStartCnt", StartCount());
        dictionary.Add("AttackPoint", static_cast<long long>(counted.m_TotalAttackValue));
        // The start time is subtracted in double, and an elapsed time that is not positive or
        // reaches 2.0e9 is sent as 0, which keeps the cast inside int. A run from 100.0 to 163.7
        // sends 63.
        const double played = runtime().time().time - static_cast<double>(counted.m_PlayStartTime);
        dictionary.Add("PlayTime", played > 0 && played < 2.0e9 ? static_cast<int>(played) : 0);
        dictionary.Add("NewAchievementState", Main::m_AchievementListWindow ? Main::m_AchievementListWindow->CreateAchievementString()
                                                                            : std::string());
    };
    engine::Task sending = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(sending);
}

// Record 0 describes the player: attack count, points, rank and number of ranked players. Each
// later record is one list row.
std::string InfinityDungeonWindow::RES_infinitydungeonranking(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") PlainMessage("");
    if (_Result != "1") return _Result;
    AnswerRecords records = AnswerRecords::Parse(_text);
    if (records.empty() || !records[0].Require(4)) {
        runtime().log().Warning("answer infinitydungeonranking refused: no player record");
        return "0";
    }
    // Working on a copy keeps the field this answer does not carry, m_iLastKillBossLevel.
    InfinityDungeonBossData data = m_InfinityDungeonBossData;
    data.m_AttackCnt = records[0].Int(0);
    data.m_AttackPoint = records[0].Long(1);
    data.m_iCurRanking = records[0].Int(2);
    data.m_iTotalCnt = records[0].Int(3);
    std::vector<RankingEntry> list;
    for (std::size_t i = 1; i < records.size(); ++i) {
        AnswerRecord& record = records[i];
        if (!record.Require(3)) break;
        // The rank is not read from the row but taken from its position: record 1 is rank 1, so
        // the server's order decides the list.
        RankingEntry entry{static_cast<int>(i), record.Text(0), record.Text(1), record.Long(2)};
        list.push_back(std::move(entry));
    }
    // This check has to follow the reads above and precede the assignments below, or a partly read
    // answer would reach the window.
    if (records.anyFailed()) {
        runtime().log().Warning("answer infinitydungeonranking refused: " + records.firstError());
        return "0";
    }
    m_InfinityDungeonBossData = data;
    m_RankingList = std::move(list);
    UpdateWindow();
    return _Result;
}

std::string InfinityDungeonWindow::RES_StartInfinityDungeon(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") PlainMessage("");
    if (_Result != "1") return _Result;
    AnswerRecords records = AnswerRecords::Parse(_text);
    if (records.empty() || !records.RequireAll(3)) {
        runtime().log().Warning("answer startinfinitydungeon refused: " + records.firstError());
        PlainMessage("");
        return "0";
    }
    struct Start {
        int startCnt;
        std::int64_t tickets;
    };
    std::vector<Start> starts;
    // All records are read before any is applied, so a bad later record cannot leave a new ticket
    // balance without a started stage. Field 0 is not used.
    for (AnswerRecord& record : records) starts.push_back({record.Int(1), record.Long(2)});
    if (records.anyFailed()) {
        runtime().log().Warning("answer startinfinitydungeon refused: " + records.firstError());
        PlainMessage("");
        return "0";
    }
    Stage* stage = Main::m_Stage;
    // With several records the last one decides the start count, the balance and the stage's start
    // info.
    for (const Start& start : starts) {
        if (stage != nullptr) stage->m_StageType = StageType::InfinityDungeon;
        if (Main::m_UserData != nullptr) {
            Main::m_UserData->m_UserInfo.m_StageStartCnt = start.startCnt;
            if (Main::m_UserData->m_RaidTicketController) Main::m_UserData->m_RaidTicketController->SetValue(start.tickets);
        }
        auto info = std::make_shared<ServerStageStartInfo>();
        info->m_ItemDropCnt = {-1, -1, -1, 0};
        m_InfinityDungeonBossData.m_iLastKillBossLevel = kRunMonsterLevel;
        if (stage != nullptr) stage->m_Battle.SetServerStageStartInfo(std::move(info));
    }
    if (stage != nullptr) stage->m_Battle.ResetGroupInfo();
    // The start info and group reset are in place before the stage opens, and the lobby window
    // closes last.
    OpenInfinityDungeonStage();
    CloseWindow();
    return _Result;
}

void InfinityDungeonWindow::OpenInfinityDungeonStage() {
    Stage* stage = Main::m_Stage;
    if (stage == nullptr) return;
    stage->m_StageType = StageType::InfinityDungeon;
    StageStateTable row;
    row.m_iMGT_Index = kRunMonsterGroup;
    // The second bound is one past the last map, 12 for maps 1 to 11.
    row.m_UseMapIndex = runtime().gameRandom().Range(kFirstBattleMap, kLastBattleMap + 1);
    row.m_iMonsterLevel = kRunMonsterLevel;
    row.m_StageName = "InfinityDungeon";
    stage->OpenOwnStage(row);
}

std::string InfinityDungeonWindow::RES_EndInfinityDungeon(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") PlainMessage("");
    if (_Result != "1") return _Result;
    AnswerRecords records = AnswerRecords::Parse(_text);
    if (!records.RequireAll(4)) {
        runtime().log().Warning("answer endinfinitydungeon refused: " + records.firstError());
        return "0";
    }
    // The copies begin with the current values, so the attack count and the player total survive
    // an answer that carries neither. If there are several records, the last one wins.
    InfinityDungeonBossData data = m_InfinityDungeonBossData;
    int startCnt = StartCount();
    for (AnswerRecord& record : records) {
        startCnt = record.Int(1);
        data.m_iCurRanking = record.Int(2);
        data.m_AttackPoint = record.Long(3);
    }
    if (records.anyFailed()) {
        runtime().log().Warning("answer endinfinitydungeon refused: " + records.firstError());
        return "0";
    }
    if (Main::m_UserData != nullptr) Main::m_UserData->m_UserInfo.m_StageStartCnt = startCnt;
    m_InfinityDungeonBossData = data;
    // The result window gets the record after it has been stored, so it shows the rank and points
    // of this answer.
    if (Main::m_InfinityDungeonResultWindow != nullptr) Main::m_InfinityDungeonResultWindow->OpenWindow(m_InfinityDungeonBossData);
    return _Result;
}

}  // namespace game
