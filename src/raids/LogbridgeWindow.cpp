/*
 * Runs the board of a timed battle run: it fetches the run, counts its time on the device clock
 * and starts attacks, the reward claim and the attack reset. Each REQ_ method sends a request
 * through the shared m_Guard, and the RES_ method of the same name reads the answer into locals,
 * checks it whole and only then writes the fields. UpdateWindow draws from those fields, while
 * Update advances the elapsed time and rewrites the time label. OnInitGUI has to bind the cards
 * first, because the defeat state that decides the reward is read from them.
 */
#include "raids/LogbridgeWindow.h"

#include <vector>

#include "activities/DeviceClockCounter.h"
#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/RequestDictionary.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/PlayerCurrency.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "platform/Analytics.h"
#include "raids/ArenaBoardParts.h"
#include "raids/LogBridgeCharSlot.h"
#include "raids/LogBridgeManager.h"
#include "raids/LogbridgeSimpleRankingWindow.h"
#include "raids/PvPWindow.h"
#include "social/ClanRowParts.h"
#include "social/ClanWindowSupport.h"
#include "social/SocialRequest.h"
#include "text/Format.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "ui/CommonFuctions.h"
#include "ui/MessageBoxManager.h"
#include "ui/OptionWindow.h"
#include "ui/TutorialType.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

void LogbridgeWindow::BuildWidgets(engine::SceneObject& windowObject) {
    using W = WindowWidgets;
    engine::SceneObject* panel = W::AnimatedPanel(windowObject, "LogbridgePanel", kMainPanelId);
    W::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    W::Widget<widgets::Label>(*panel, "LeftBattleTimeLabel", kTimeLabelId);
    W::Widget<widgets::Button>(*panel, "RewardBtn", kRewardButtonId);
    W::Widget<widgets::Label>(*panel, "LeftAttackCntLabel", kAttackCntLabelId);
    W::Widget<widgets::Button>(*panel, "ResetAttackCntBtn", kResetButtonId);
    W::Widget<widgets::Label>(*panel, "CurGoldRewardLabel", kRewardLabelId);
    W::Widget<widgets::Label>(*panel, "RankingLabel", kRankingLabelId);
    W::Widget<widgets::Label>(*panel, "PointLabel", kPointLabelId);
    LogBridgeCharSlot::BuildCard(*W::Element(*panel, "LogBridgeMyCharSlot", kMyCardId));
    // Card i gets the id 7120 + i. OnInitGUI finds the cards with the same sum, so both loops have
    // to change together.
    for (int i = 0; i < kEnemyCount; ++i)
        LogBridgeCharSlot::BuildCard(
            *W::Element(*panel, ("LogBridgeEnemyCharSlot" + std::to_string(i)).c_str(), kFirstEnemyCardId + i));
}

void LogbridgeWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kMainPanelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    m_LeftBattleTimeLabel = ids->FindInID<widgets::Label>(kTimeLabelId);
    if (m_LeftBattleTimeLabel != nullptr) m_LeftBattleTimeLabel->SetText("");
    m_RewardBtn = ids->FindInID<widgets::Button>(kRewardButtonId);
    ids->SetButtonEvent(kRewardButtonId, &gameObject(), "ClickRewardBtn");
    m_LeftAttackCntLabel = ids->FindInID<widgets::Label>(kAttackCntLabelId);
    m_ResetAttackCntBtn = ids->FindInID<widgets::Button>(kResetButtonId);
    ids->SetButtonEvent(kResetButtonId, &gameObject(), "ClickResetAttackCntBtn");
    m_iCurGoldRewardLabel = ids->FindInID<widgets::Label>(kRewardLabelId);
    m_RankingLabel = ids->FindInID<widgets::Label>(kRankingLabelId);
    m_PointLabel = ids->FindInID<widgets::Label>(kPointLabelId);
    m_LogBridgeMyCharSlot = ids->FindInID<LogBridgeCharSlot>(kMyCardId);
    for (int i = 0; i < kEnemyCount; ++i) {
        LogBridgeCharSlot* card = ids->FindInID<LogBridgeCharSlot>(kFirstEnemyCardId + i);
        m_LogBridgeEnemyCharSlot[static_cast<std::size_t>(i)] = card;
        if (card != nullptr) card->m_SlotIndex = i;
    }
}

void LogbridgeWindow::OpenWindow() {
    InitGUI();
    StartTask(Req_Info());
    if (Main::m_Analytics != nullptr) Main::m_Analytics->LogScreen("LogbridgeWindow");
    // Draws the values already held, without waiting for the fetch; a good answer redraws the
    // board itself.
    UpdateWindow();
    if (Main::m_LogbridgeSimpleRankingWindow != nullptr) Main::m_LogbridgeSimpleRankingWindow->OpenWindow();
    if (m_MainPanel != nullptr) m_MainPanel->BringIn();
    m_isVisible = true;
    if (Main::m_OptionWindow != nullptr) Main::m_OptionWindow->ShowTutorialTalk(TutorialType::LOGBRIDGE, false);
}

void LogbridgeWindow::CloseWindow() {
    if (m_MainPanel != nullptr) m_MainPanel->Dismiss();
    m_isVisible = false;
}

engine::Task LogbridgeWindow::Req_Info() {
    // A run past its 3600 s arms the fetch again, so 3601 elapsed seconds lead to a new request
    // while 1200 leave the flag as it was. The flag also starts raised and is raised by a reward
    // claim.
    if (m_BridgeElapsedTime > kRunSeconds) m_ReqOnce = true;
    if (!m_ReqOnce) co_return;
    // Lowered before the request goes out, so opening the window again in the meantime does not
    // start a second fetch.
    m_ReqOnce = false;
    // The old opponents are hidden during the fetch; RES_getlogbridgeinfo shows the cards again
    // once the new run is in place.
    for (LogBridgeCharSlot* card : m_LogBridgeEnemyCharSlot)
        if (card != nullptr) card->gameObject().SetActive(false);
    engine::Task fetch = REQ_getlogbridgeinfo();
    co_await std::move(fetch);
}

void LogbridgeWindow::ShowMyMasterChar() {
    if (m_LogBridgeMyCharSlot == nullptr || Main::m_UserData == nullptr) return;
    m_LogBridgeMyCharSlot->SetData(ArenaBoardParts::PlayerAsOpponent(), ArenaBoardParts::PlayerMaster());
}

void LogbridgeWindow::SetCurDieState(const std::string& _State) {
    // Empty text means that no run has been read yet, so the cards keep the state they have.
    if (m_LogBridgeEnemyisDie.empty()) return;
    // Flag i belongs to card i: "0,1,0" marks card 1 as defeated and leaves the other four alive,
    // cards 3 and 4 for want of a flag.
    const std::vector<std::string> flags = text::Split(_State, ',');
    for (std::size_t i = 0; i < m_LogBridgeEnemyCharSlot.size(); ++i) {
        LogBridgeCharSlot* card = m_LogBridgeEnemyCharSlot[i];
        if (card == nullptr) continue;
        // A flag the text lacks, or one that is no number, leaves the opponent alive.
        card->SetDie(i < flags.size() ? text::Parse<int>(flags[i], 0) : 0);
    }
}

// The place of an id in the text decides its card. All five places are rewritten, so "a,b" fills 0
// and 1 and empties 2 to 4, and no id of an earlier run remains.
void LogbridgeWindow::MakeEnemySortIndex(const std::string& _List) {
    const std::vector<std::string> ids = text::Split(_List, ',');
    for (std::size_t i = 0; i < m_SortLogBridgeEnemyUserIDList.size(); ++i)
        m_SortLogBridgeEnemyUserIDList[i] = i < ids.size() ? ids[i] : std::string();
}

int LogbridgeWindow::GetEnemySortIndex(const std::string& _UserID) const {
    // Unfilled places hold empty strings, so an empty id would otherwise match the first of them
    // and be given its card.
    if (_UserID.empty()) return -1;
    for (std::size_t i = 0; i < m_SortLogBridgeEnemyUserIDList.size(); ++i)
        if (m_SortLogBridgeEnemyUserIDList[i] == _UserID) return static_cast<int>(i);
    return -1;
}

// A card that was not found counts as undefeated, so the reward cannot be claimed until all five
// cards are bound and marked.
bool LogbridgeWindow::isClear() const {
    for (const LogBridgeCharSlot* card : m_LogBridgeEnemyCharSlot)
        if (card == nullptr || !card->m_isDie) return false;
    return true;
}

void LogbridgeWindow::SetElapsedTime(double _Seconds) {
    m_BridgeElapsedTime = _Seconds;
    m_LastCheckTime = runtime().clock().LocalNow();
}

void LogbridgeWindow::UpdateWindow() {
    ShowMyMasterChar();
    // Has to come before isClear below, which reads the defeat state from the cards and not from
    // this text.
    SetCurDieState(m_LogBridgeEnemyisDie);
    widgets::Label::SetTextOf(m_LeftAttackCntLabel, text::Format("{0} / {1}", m_LeftAttackCnt, kMaxAttackCnt));
    if (m_ResetAttackCntBtn != nullptr) m_ResetAttackCntBtn->gameObject().SetActive(m_LeftAttackCnt <= 0);
    if (m_RewardBtn != nullptr) m_RewardBtn->SetIsEnabled(isClear());
    CommonFuctions::ActiveSubBtnState(m_RewardBtn);
    for (LogBridgeCharSlot* card : m_LogBridgeEnemyCharSlot)
        if (card != nullptr) card->UpdateWindow();
    widgets::Label::SetTextOf(m_iCurGoldRewardLabel, text::Format("{0}", m_iCurGoldReward));
    widgets::Label::SetTextOf(m_RankingLabel, m_CurRanking == 0 ? std::string("-") : text::Format("{0}", m_CurRanking));
    widgets::Label::SetTextOf(m_PointLabel, m_CurPoint == 0 ? std::string("-") : text::Format("{0}", m_CurPoint));
}

void LogbridgeWindow::Update() {
    // Nothing is counted until an answer has set an elapsed time other than 0.
    if (m_BridgeElapsedTime == 0) return;
    // The time advances on every frame; the check after it only holds back the label, so skipped
    // redraws lose no time.
    DeviceClockCounter::Advance(m_BridgeElapsedTime, m_LastCheckTime, runtime().clock().LocalNow());
    if (!DeviceClockCounter::RedrawDue(m_fUpdateTime, runtime().time().deltaTime, 1.0f)) return;
    // From 3600 s on a fixed text replaces the countdown, so the remainder computed for the label
    // is never negative here.
    if (m_BridgeElapsedTime >= kRunSeconds) {
        widgets::Label::SetTextOf(m_LeftBattleTimeLabel, "시간초과");
    } else {
        UpdateLeftBattleTimeLabel();
    }
}

void LogbridgeWindow::UpdateLeftBattleTimeLabel() {
    // The cast drops the fraction: at 3539.5 elapsed seconds 60.5 are left and the label is given
    // 60.
    const int left = static_cast<int>(kRunSeconds - m_BridgeElapsedTime);
    widgets::Label::SetTextOf(m_LeftBattleTimeLabel, ArenaBoardParts::Countdown(left, ":"));
}

void LogbridgeWindow::ClickRewardBtn() {
    // Tested again apart from the button's state, so a click message that arrives with an opponent
    // still alive starts no claim.
    if (isClear()) StartTask(REQ_getlogbridgereward());
}

// Only puts the question to the player, with the price of 100 filled into the text. The reset
// request is not sent from here.
void LogbridgeWindow::ClickResetAttackCntBtn() {
    if (Main::m_MessageBoxManager != nullptr)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::LogBridgeAttackCntReset,
                                               text::Format(NumberedMessage::Text(183), kResetJewels));
}

void LogbridgeWindow::ClickEnterBattle(int _Index, const FriendData& _Enemy) {
    // The time is tested before the attacks, so a run that is over gives message 184 even when no
    // attack is left; 185 appears only while the run still has time.
    if (m_BridgeElapsedTime > kRunSeconds) {
        ClanWindowSupport::ShowNumbered(184);
    } else if (m_LeftAttackCnt > 0) {
        if (Main::m_LogBridgeManager != nullptr) Main::m_LogBridgeManager->GetLogbridgeEnemyInfo(_Index, _Enemy);
    } else {
        ClanWindowSupport::ShowNumbered(185);
    }
}

engine::Task LogbridgeWindow::REQ_getlogbridgeinfo() {
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("getlogbridgeinfo"));
    if (!hold) co_return;
    const int level = PvPWindow::PlayerLevel();
    // The level is captured by value, so the callback does not refer to a local of this coroutine.
    engine::Task send = SocialRequest::Send("getlogbridgeinfo", [level](RequestDictionary& keys) {
        keys.Add("MyMaxLevel", level);
    });
    co_await std::move(send);
}

engine::Task LogbridgeWindow::REQ_getlogbridgereward() {
    return m_Guard.Guard(SendGuard::Intent("getlogbridgereward"), SocialRequest::Send("getlogbridgereward", {}));
}

engine::Task LogbridgeWindow::REQ_resetlogbridgeattackcnt() {
    return m_Guard.Guard(SendGuard::Intent("resetlogbridgeattackcnt"),
                         SocialRequest::Send("resetlogbridgeattackcnt", {}));
}

// Record 0 describes the run in seven fields and each later record one opponent in eight. A result
// of "0" shows a box, and anything other than "1" is passed back with nothing changed.
std::string LogbridgeWindow::RES_getlogbridgeinfo(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
        return _Result;
    }
    if (_Result != "1") return _Result;
    struct Opponent {
        FriendData user;
        CharInvenData master;
    };
    AnswerRecords records = AnswerRecords::Parse(_text);
    // An answer without records leaves the held run as it is and is not treated as a failure.
    if (records.empty()) return _Result;
    AnswerRecord& run = records[0];
    // The outcome is not tested on the spot; a run record that is too short is caught by the
    // anyFailed check below, before any field is written.
    run.Require(7);
    const float elapsed = run.Float(0);
    const std::string ids = run.Text(1);
    const std::string dieFlags = run.Text(2);
    const int attacks = run.Int(3);
    const int reward = run.Int(4);
    const int ranking = run.Int(5);
    const int point = run.Int(6);
    std::vector<Opponent> opponents;
    for (std::size_t i = 1; i < records.size(); ++i) {
        AnswerRecord& r = records[i];
        if (!r.Require(8)) continue;
        Opponent o;
        o.user.m_UserID = r.Text(0);
        o.user.m_UserName = r.Text(1);
        o.user.m_ClanLevel = r.Int(2);
        o.user.m_ClanName = r.Text(3);
        o.user.m_MaxBattleRating = r.Int(4);
        o.master = ArenaBoardParts::MasterHero(r.Int(5), r.Int(6), r.Int(7));
        opponents.push_back(std::move(o));
    }
    if (records.anyFailed()) {
        // A damaged run applies nothing.
        runtime().log().Warning("getlogbridgeinfo: " + records.firstError());
        SocialRequest::PlainBox("");
        return "0";
    }
    SetElapsedTime(elapsed);
    // Must precede the loop over the opponents, since GetEnemySortIndex searches the list filled
    // here.
    MakeEnemySortIndex(ids);
    m_LogBridgeEnemyisDie = dieFlags;
    m_LeftAttackCnt = attacks;
    m_iCurGoldReward = reward;
    m_CurRanking = ranking;
    m_CurPoint = point;
    SetCurDieState(m_LogBridgeEnemyisDie);
    for (const Opponent& o : opponents) {
        // Opponents are placed by id and not by record order. With the ids "a,b,c,d,e", opponent
        // "c" goes to card 2 wherever its record stands, and so meets the third die flag, which is
        // meant for the same card.
        const int card = GetEnemySortIndex(o.user.m_UserID);
        // An opponent none of the five ids names has no card: it is not shown.
        if (card < 0 || m_LogBridgeEnemyCharSlot[static_cast<std::size_t>(card)] == nullptr) continue;
        m_LogBridgeEnemyCharSlot[static_cast<std::size_t>(card)]->SetData(o.user, o.master);
    }
    for (LogBridgeCharSlot* card : m_LogBridgeEnemyCharSlot)
        if (card != nullptr) card->gameObject().SetActive(true);
    UpdateWindow();
    return _Result;
}

std::string LogbridgeWindow::RES_getlogbridgereward(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "1") {
        struct Claimed {
            std::int64_t jewels;
            int ranking;
            int point;
        };
        AnswerRecords records = AnswerRecords::Parse(_text);
        std::vector<Claimed> claimed;
        for (AnswerRecord& record : records)
            if (record.Require(4)) claimed.push_back({record.Long(1), record.Int(2), record.Int(3)});
        if (records.anyFailed()) {
            runtime().log().Warning("getlogbridgereward: " + records.firstError());
            SocialRequest::PlainBox("");
            return "0";
        }
        // The jewel value is handed on as the answer gives it, with no sum made here. With several
        // records the last one decides the rank and points.
        for (const Claimed& claim : claimed) {
            PlayerCurrency::SetJewels(claim.jewels);
            m_CurRanking = claim.ranking;
            m_CurPoint = claim.point;
            // Lets the next opening fetch a run again, although the time of this one may not be
            // over.
            m_ReqOnce = true;
            // The claim leaves the cards marked as defeated, so isClear still holds and the button
            // has to be disabled directly.
            if (m_RewardBtn != nullptr) m_RewardBtn->SetIsEnabled(false);
            CommonFuctions::ActiveSubBtnState(m_RewardBtn);
        }
    }
    return _Result;
}

std::string LogbridgeWindow::RES_resetlogbridgeattackcnt(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "1") {
        struct Reset {
            std::int64_t jewels;
            int attacks;
        };
        AnswerRecords records = AnswerRecords::Parse(_text);
        std::vector<Reset> resets;
        // Field 0 is required but not read; the jewels come from field 1 and the attacks from
        // field 2.
        for (AnswerRecord& record : records)
            if (record.Require(3)) resets.push_back({record.Long(1), record.Int(2)});
        if (records.anyFailed()) {
            runtime().log().Warning("resetlogbridgeattackcnt: " + records.firstError());
            SocialRequest::PlainBox("");
            return "0";
        }
        for (const Reset& reset : resets) {
            // Written before UpdateWindow, which hides the reset button again once the count is
            // above 0.
            m_LeftAttackCnt = reset.attacks;
            PlayerCurrency::SetJewels(reset.jewels);
            UpdateWindow();
            ClanWindowSupport::ShowNumbered(186);
        }
    }
    return _Result;
}

}  // namespace game
