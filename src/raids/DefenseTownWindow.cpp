/*
 * Runs the raid mode from the boss list to the result window. Tapping a boss keeps it and opens
 * the friend picker; entering the battle sends "startraid", whose answer sets up the friends'
 * groups, opens the stage and closes this window. When the raid ends, the callback registered in
 * OnInitGUI sends "endraid", and its answer opens the result. REQ_ methods send and RES_ methods
 * apply the answer. The boss and friends of a start are kept apart from the current selection, so
 * the battle matches what was sent even if the player has tapped something else since.
 */
#include "raids/DefenseTownWindow.h"

#include <vector>

#include "battle/BattleManager.h"
#include "activities/ActivityAnswer.h"
#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/RequestDictionary.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/LangTexts.h"
#include "data/SiteRows.h"
#include "data/StageRows.h"
#include "data/PlayerCurrency.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "platform/Analytics.h"
#include "raids/ArenaBoardParts.h"
#include "raids/ModeBattleLink.h"
#include "raids/ModeEndReport.h"
#include "raids/RaidFriendListWindow.h"
#include "raids/RaidListSlot.h"
#include "raids/RaidResultWindow.h"
#include "social/ClanPartyHeroes.h"
#include "social/FriendData.h"
#include "social/SocialRequest.h"
#include "stage/Stage.h"
#include "text/Format.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "ui/CommonFuctions.h"
#include "ui/OptionWindow.h"
#include "ui/TutorialType.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"

namespace game {

namespace {

// Sent with both "startraid" and "endraid"; each accepted answer brings the count that replaces
// it. It is 0 while there is no user data.
int StageStartCnt() { return Main::m_UserData != nullptr ? Main::m_UserData->m_UserInfo.m_StageStartCnt : 0; }

}  // namespace

void DefenseTownWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "DefenseTownPanel", kMainPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    // The row list is given its row by prefab name, so the prefab is registered before the list is
    // built.
    panel->runtime().resources().RegisterPrefab("RaidListRow", &RaidListSlot::BuildRow);
    PooledRowList::BuildWidgets(*panel, kScrollViewId, kGridId, kRowTemplateId, "RaidListRow");
}

void DefenseTownWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    // Without the id manager nothing is bound, neither the rows nor the request that ends a raid.
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kMainPanelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    m_Rows.Bind(*ids, kScrollViewId, kGridId, kRowTemplateId);
    // The room reports the raid's start (done here by "startraid") and its end.
    ModeBattleLink::SetModeRequests(*this, StageType::Raid, nullptr, [this] { return REQ_EndRaid(); });
}

void DefenseTownWindow::OpenWindow() {
    InitGUI();
    const std::string today = text::Format("{0:00}", runtime().clock().LocalNow().day);
    // Only a change of the day's number asks the server again; further openings on the same day
    // show the state already held in the tables.
    if (today != m_LastCheckDay) {
        m_LastCheckDay = today;
        StartTask(REQ_RaidInfo());
    }
    // Draws at once from the tables as they stand. If a request was started above, its answer
    // draws the list again.
    UpdateBossList();
    if (Main::m_Analytics != nullptr) Main::m_Analytics->LogScreen("RaidWindow");
    if (m_MainPanel != nullptr) m_MainPanel->BringIn();
    m_isVisible = true;
    if (Main::m_OptionWindow != nullptr) Main::m_OptionWindow->ShowTutorialTalk(TutorialType::RAID, false);
}

void DefenseTownWindow::CloseWindow() {
    if (m_MainPanel != nullptr) m_MainPanel->Dismiss();
    m_isVisible = false;
}

void DefenseTownWindow::Update() { m_Rows.Tick(runtime().time().deltaTime); }

// Rows are taken from the pool between Begin and End, one for each filled table slot. Every row
// gets a pointer into m_RBT, not a copy, so the table must not be resized or rebuilt while rows
// are showing.
void DefenseTownWindow::UpdateBossList() {
    m_Rows.Begin();
    if (GameTableManager* tables = Main::m_GameTableManager)
        for (std::optional<RaidBossTable>& boss : tables->m_RBT)
            if (boss.has_value())
                if (RaidListSlot* row = m_Rows.Take<RaidListSlot>()) row->SetData(&*boss);
    m_Rows.End();
}

void DefenseTownWindow::ClickOpenFriendListWindow(RaidBossTable* _RBT) {
    // Keeps the pointer, not a copy. The start request, the stage's level and name and the end
    // report all read the boss from here.
    m_CurRaidBossTable = _RBT;
    if (Main::m_RaidFriendListWindow != nullptr) Main::m_RaidFriendListWindow->OpenWindow();
}

void DefenseTownWindow::ClickEnterBattle() { StartTask(REQ_StartRaid()); }

// Values match table slots by position, not by boss number, and an empty slot still uses up its
// value. With the values 1, 0, empty, 1, slot 0 becomes 1, slot 1 becomes 0, slot 2 keeps its flag
// and slot 3 becomes 1.
void DefenseTownWindow::UpdateRaidCurClearState(const std::string& _State) {
    GameTableManager* tables = Main::m_GameTableManager;
    if (tables == nullptr) return;
    const std::vector<std::string> values = text::Split(_State, ',');
    // Stops at the shorter of the two: missing values leave the remaining bosses unchanged, and
    // surplus values are ignored.
    for (std::size_t k = 0; k < tables->m_RBT.size() && k < values.size(); ++k) {
        std::optional<RaidBossTable>& boss = tables->m_RBT[k];
        if (!boss.has_value() || values[k].empty()) continue;
        std::int32_t flag = 0;
        // A value that is no number leaves the boss as it was.
        if (text::TryParse(values[k], flag)) boss->m_isClear = flag;
    }
}

engine::Task DefenseTownWindow::REQ_RaidInfo() {
    // The hold is a local of the coroutine, so it lasts until the awaited send has finished. A
    // second call in that time gets no hold and ends without sending.
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("raidinfo"));
    if (!hold) co_return;
    engine::Task send = SocialRequest::Send("raidinfo", {});
    co_await std::move(send);
}

engine::Task DefenseTownWindow::REQ_StartRaid() {
    // There is one battle: another boss tapped while a start is on its way,
    // or while its battle loads or runs, sends nothing.
    if (Stage::isBattleUnderway()) co_return;
    // The intent carries no boss number, so a start under way blocks a start for any boss. The end
    // report, in contrast, is guarded per boss.
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("startraid"));
    if (!hold) co_return;
    RaidBossTable* boss = m_CurRaidBossTable;
    const int bossIndex = boss != nullptr ? boss->m_Index : 0;
    RaidFriendListWindow* picker = Main::m_RaidFriendListWindow;
    // The selection is copied here, and the request below owns the copies, so later changes in the
    // picker reach neither the request nor the battle. Without a picker the raid starts with no
    // friends.
    std::vector<FriendData> chosen = picker != nullptr ? picker->m_SelectedFriendList : std::vector<FriendData>{};
    const std::string friends = picker != nullptr ? picker->GetCurUsedFriendListString() : "";
    engine::Task send = SocialRequest::Send(
        "startraid", [this, boss, bossIndex, chosen = std::move(chosen), friends](RequestDictionary& keys) {
            // The next answer dispatched is this request's: it opens the battle
            // of this boss with these friends.
            m_PostedRaidBossTable = boss;
            m_PostedFriends = chosen;
            keys.Add("StageStartCnt", StageStartCnt());
            keys.Add("RaidBossIndex", bossIndex);
            keys.Add("UsedFriendList", friends);
        });
    co_await std::move(send);
}

// Reached through the callback given to ModeBattleLink, not from a button. The boss is the one the
// start answer settled on, or number 0 if there is none.
engine::Task DefenseTownWindow::REQ_EndRaid() {
    const int bossIndex = m_CurRaidBossTable != nullptr ? m_CurRaidBossTable->m_Index : 0;
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("endraid", bossIndex));
    if (!hold) co_return;
    // The outcome as the client's battle recorded it; without a battle manager the raid is
    // reported as not won.
    const int isWin = Main::m_BattleManager != nullptr ? Main::m_BattleManager->GetClientStageStartInfo().m_isClear : 0;
    engine::Task send = SocialRequest::Send("endraid", [bossIndex, isWin](RequestDictionary& keys) {
        keys.Add("StageStartCnt", StageStartCnt());
        keys.Add("RaidBossIndex", bossIndex);
        keys.Add("isWin", isWin);
        // Only exactly 1 counts as a win for the achievement, although isWin itself is sent as it
        // stands.
        ModeEndReport::AddAchievementState(keys, kRaidAchievement, isWin == 1, kRaidWinAchievement, 0);
    });
    co_await std::move(send);
}

// A result other than "0" or "1" is handed back with nothing changed or shown here.
std::string DefenseTownWindow::RES_RaidInfo(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "1") {
        AnswerRecords records = AnswerRecords::Parse(_text);
        // Every record is checked for its three fields before the loop starts, because the loop
        // writes to the picker and the boss table as it goes and could not take back a
        // half-applied answer.
        if (!records.RequireAll(3)) {
            // A damaged answer changes nothing and is shown as a failed one.
            runtime().log().Warning("raidinfo: " + records.firstError());
            return ActivityAnswer::Damaged();
        }
        for (AnswerRecord& record : records) {
            if (Main::m_RaidFriendListWindow != nullptr)
                Main::m_RaidFriendListWindow->UpdateRaidUsedFriendList(record.Text(1));
            UpdateRaidCurClearState(record.Text(2));
        }
        UpdateBossList();
    }
    return _Result;
}

// Works in two stages: all records are first read into plain structs, and game state is touched
// only once that has succeeded. A refused result returns before anything is read.
std::string DefenseTownWindow::RES_StartRaid(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    struct Started {
        std::int32_t stageStartCnt;
        std::string usedFriends;
        std::int32_t raidTickets;
    };
    std::string reason;
    const auto started = ActivityAnswer::ReadRecords<Started>(
        _text,
        [](AnswerRecord& record, Started& start) {
            // Four fields are required though three are used: field 0 is skipped, then come the
            // start count, the used friends and the tickets left.
            if (!record.Require(4)) return false;
            start = {record.Int(1), record.Text(2), record.Int(3)};
            return true;
        },
        &reason);
    if (!started) {
        // A damaged start opens no battle: the player stays on the boss list.
        runtime().log().Warning("startraid: " + reason);
        return ActivityAnswer::Damaged();
    }
    for (const Started& start : *started) {
        if (Main::m_Stage != nullptr) Main::m_Stage->m_StageType = StageType::Raid;
        if (UserData* user = Main::m_UserData) {
            user->m_UserInfo.m_StageStartCnt = start.stageStartCnt;
            // The answer gives the number of tickets, not the number spent, so it is set and not
            // subtracted.
            if (user->m_RaidTicketController != nullptr) user->m_RaidTicketController->SetValue(start.raidTickets);
        }
        if (Main::m_RaidFriendListWindow != nullptr)
            Main::m_RaidFriendListWindow->UpdateRaidUsedFriendList(start.usedFriends);
        auto info = std::make_shared<ServerStageStartInfo>();
        info->m_StageIndex = 0;
        info->m_ItemDropCnt = {-1, -1, -1, 0};
        ModeBattleLink::SetServerStageStartInfo(*this, std::move(info));
    }
    // Goes back to the boss that was sent. If the player enters with boss 3 and taps boss 5 before
    // the answer arrives, the battle still opens with boss 3, and the end report names boss 3 too.
    if (m_PostedRaidBossTable != nullptr) m_CurRaidBossTable = m_PostedRaidBossTable;
    // The groups are filled before the stage opens, and the window closes last, so each earlier
    // return leaves the boss list on screen.
    SetUpBattleGroups(m_PostedFriends);
    OpenRaidStage();
    CloseWindow();
    return _Result;
}

void DefenseTownWindow::SetUpBattleGroups(const std::vector<FriendData>& _Friends) {
    // Clears the groups first; otherwise a raid with one friend after a raid with more could still
    // carry the earlier friends.
    ModeBattleLink::ResetGroupInfo(*this);
    // Friends take group numbers from 1 upwards in the order they were chosen; group 0 is not
    // filled here.
    int group = 1;
    for (const FriendData& chosen : _Friends) {
        // The list comes from the picker, but the limit is enforced here as well, so friends
        // beyond it are left out and no group number exceeds it.
        if (group > static_cast<int>(RaidFriendListWindow::kMaxSelectedFriends)) break;
        ModeBattleLink::Group data;
        // The friend's four heroes come as one string, read together with the character the friend
        // has selected.
        data.heroes = ClanPartyHeroes::Read(chosen.m_strChar4Infos, chosen.m_CurSelectedChar);
        data.princessCostumIndex = chosen.m_CurPrincessCostumIndex;
        data.userName = chosen.m_UserName;
        data.battleRating = chosen.m_CurBattleRating;
        data.artifactState = chosen.m_ArtifactState;
        data.princeATKLevel = chosen.m_iPrinceATKLevel;
        data.princeHPLevel = chosen.m_iPrinceHPLevel;
        ModeBattleLink::SetGroupInfo(*this, true, group, data);
        ++group;
    }
}

// A raid has no row in the stage table, so one is put together here, with level and name taken
// from the boss. With no boss chosen the stage still opens, and those two fields keep their
// defaults.
void DefenseTownWindow::OpenRaidStage() {
    StageStateTable row;
    row.m_iMGT_Index = 999;
    row.m_UseMapIndex = 999;
    if (m_CurRaidBossTable != nullptr) {
        row.m_iMonsterLevel = m_CurRaidBossTable->m_BossLevel;
        row.m_StageName = InLanguage(m_CurRaidBossTable->m_BossName, CommonFuctions::SelectedLanguageIndex());
    }
    ModeBattleLink::OpenStage(*this, StageType::Raid, row);
}

// Reads all records before changing anything, as the start answer does. Of the five required
// fields, field 0 is skipped; the others are the start count, the jewels, the clear flags and the
// win flag.
std::string DefenseTownWindow::RES_EndRaid(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    struct Ended {
        std::int32_t stageStartCnt;
        std::int64_t jewels;
        std::string clearState;
        std::int32_t isWin;
    };
    std::string reason;
    const auto ended = ActivityAnswer::ReadRecords<Ended>(
        _text,
        [](AnswerRecord& record, Ended& end) {
            if (!record.Require(5)) return false;
            end = {record.Int(1), record.Long(2), record.Text(3), record.Int(4)};
            return true;
        },
        &reason);
    if (!ended) {
        runtime().log().Warning("endraid: " + reason);
        return ActivityAnswer::Damaged();
    }
    for (const Ended& end : *ended) {
        if (Main::m_UserData != nullptr) Main::m_UserData->m_UserInfo.m_StageStartCnt = end.stageStartCnt;
        // Updates the flags in the boss table without redrawing the rows; the next OpenWindow
        // draws them.
        UpdateRaidCurClearState(end.clearState);
        // The result window shows the win flag from the answer, not the one the client reported,
        // so it has to be stored before the window opens.
        m_DefenseTowerBossData.m_isWin = end.isWin;
        // The jewels are the new balance, not a reward to be added.
        PlayerCurrency::SetJewels(end.jewels);
        if (Main::m_RaidResultWindow != nullptr) Main::m_RaidResultWindow->OpenWindow(m_DefenseTowerBossData);
    }
    return _Result;
}

}  // namespace game
