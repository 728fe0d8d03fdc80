/*
 * Runs the arena window: it builds and binds the seat cards, asks the server for their holders,
 * and counts the attack cooldown. OpenWindow binds the widgets, starts the list request and shows
 * the panel; the cards are filled when RES_getpvpchairlist gets the answer. The cooldown lives in
 * m_LastPvPElapsedTime and m_LastCheckTime, which SetElapsedTime writes together and Update moves
 * on. ClickEnterBattle reads the same elapsed value to decide whether a challenge is passed to
 * PVPManager.
 */
#include "raids/PvPWindow.h"

#include <vector>

#include "activities/DeviceClockCounter.h"
#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/WindowWidgets.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/PlayerCurrency.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "platform/Analytics.h"
#include "raids/ArenaBoardParts.h"
#include "raids/NewPVPCharSlot.h"
#include "raids/PVPManager.h"
#include "social/ClanWindowSupport.h"
#include "social/SocialRequest.h"
#include "stage/Stage.h"
#include "text/Format.h"
#include "ui/MessageBoxManager.h"
#include "ui/OptionWindow.h"
#include "ui/TutorialType.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

void PvPWindow::BuildWidgets(engine::SceneObject& windowObject) {
    using W = WindowWidgets;
    engine::SceneObject* panel = W::AnimatedPanel(windowObject, "PvPPanel", kMainPanelId);
    W::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    W::Widget<widgets::Label>(*panel, "LeftAttackCoolTimeLabel", kCoolTimeLabelId);
    W::Widget<widgets::Button>(*panel, "ResetAttackTimeBtn", kResetButtonId);
    NewPVPCharSlot::BuildCard(*W::Element(*panel, "PvPMyCharSlot", kMyCardId));
    // The seat number gives both name and id: seat 3 becomes NewPVPCharSlot3 with id 3823.
    // OnInitGUI finds the cards by the same sum, so the two loops must stay in step.
    for (int seat = 0; seat < kSeatCount; ++seat)
        NewPVPCharSlot::BuildCard(*W::Element(*panel, ("NewPVPCharSlot" + std::to_string(seat)).c_str(), kFirstSeatId + seat));
}

void PvPWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    // Without the id manager the widget pointers stay null, which is why the other methods test
    // them before use.
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kMainPanelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    m_LeftAttackCoolTimeLabel = ids->FindInID<widgets::Label>(kCoolTimeLabelId);
    m_PvPMyCharSlot = ids->FindInID<NewPVPCharSlot>(kMyCardId);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        NewPVPCharSlot* card = ids->FindInID<NewPVPCharSlot>(kFirstSeatId + seat);
        m_NewPVPCharSlot[static_cast<std::size_t>(seat)] = card;
        // PVPManager reads this index from the card to tell the server which seat was fought, so
        // each card needs its own number.
        if (card != nullptr) card->m_iSlotIndex = seat;
    }
    ids->SetButtonEvent(kResetButtonId, &gameObject(), "ClickResetAttackTime");
    m_ResetAttackTimeBtnObj = ids->FindObjectInID(kResetButtonId);
}

int PvPWindow::PlayerLevel() {
    // The experience is cut to a whole number before the level lookup; without user data the level
    // is that of 0 experience.
    const float exp = Main::m_UserData != nullptr ? Main::m_UserData->m_UserInfo.m_Exp : 0.0f;
    return CharacterManager::GetLevel(static_cast<int>(exp));
}

void PvPWindow::OpenWindow() {
    // Must come first: the own card, the seat cards and the panel used below are bound by
    // OnInitGUI.
    InitGUI();
    // The request runs as a task of its own, so the panel may come in before the answer. Until
    // then the seat cards keep what they showed before.
    StartTask(Req_Info());
    if (Main::m_Analytics != nullptr) Main::m_Analytics->LogScreen("PvPWindow");
    ShowMyMasterChar();
    if (m_MainPanel != nullptr) m_MainPanel->BringIn();
    m_isVisible = true;
    if (Main::m_OptionWindow != nullptr) Main::m_OptionWindow->ShowTutorialTalk(TutorialType::PVP, false);
}

// Only the panel and the visible flag change; the elapsed time is kept for the next opening.
void PvPWindow::CloseWindow() {
    if (m_MainPanel != nullptr) m_MainPanel->Dismiss();
    m_isVisible = false;
}

engine::Task PvPWindow::Req_Info() {
    engine::Task list = REQ_getpvpchairlist();
    co_await std::move(list);
}

void PvPWindow::ShowMyMasterChar() {
    if (m_PvPMyCharSlot == nullptr || Main::m_UserData == nullptr) return;
    m_PvPMyCharSlot->SetData(ArenaBoardParts::PlayerAsOpponent(), ArenaBoardParts::PlayerMaster());
}

void PvPWindow::SetElapsedTime(double _Seconds) {
    m_LastPvPElapsedTime = _Seconds;
    m_LastCheckTime = runtime().clock().LocalNow();
}

void PvPWindow::Update() {
    // Exactly 0 means stopped. That is why a started fight writes 0.01 and not 0: with 0 the count
    // would never move on.
    if (m_LastPvPElapsedTime == 0) return;
    // The time is advanced before the redraw test, so the count stays current between redraws. It
    // follows the device clock, while the redraw interval of one second uses frame time.
    DeviceClockCounter::Advance(m_LastPvPElapsedTime, m_LastCheckTime, runtime().clock().LocalNow());
    if (!DeviceClockCounter::RedrawDue(m_fUpdateTime, runtime().time().deltaTime, 1.0f)) return;
    // At 1800 s the wait is over and the paid reset is hidden. The label then depends on the
    // level: from 26 on it says an attack is possible, below that it says the level is too low.
    if (m_LastPvPElapsedTime >= m_AttackCoolTime) {
        if (m_LeftAttackCoolTimeLabel != nullptr)
            m_LeftAttackCoolTimeLabel->SetText(PlayerLevel() >= kMinAttackLevel ? "공격가능" : "레벨부족");
        if (m_ResetAttackTimeBtnObj != nullptr) m_ResetAttackTimeBtnObj->SetActive(false);
    } else {
        UpdateLeftTimeLabel();
        if (m_ResetAttackTimeBtnObj != nullptr) m_ResetAttackTimeBtnObj->SetActive(true);
    }
}

void PvPWindow::UpdateLeftTimeLabel() {
    // The cast drops the fraction: just after a start, 1800 - 0.01 = 1799.99 shows as 1799 s.
    // Update calls this only while the elapsed time is below the cooldown, so the rest is above
    // zero there.
    const int left = static_cast<int>(m_AttackCoolTime - m_LastPvPElapsedTime);
    if (m_LeftAttackCoolTimeLabel != nullptr)
        m_LeftAttackCoolTimeLabel->SetText(ArenaBoardParts::Countdown(left, " : "));
}

// Only asks: the message names the price of 100 rubies, and neither the timer nor the jewels
// change here. The change comes with the answer to resetpvpattacktime.
void PvPWindow::ClickResetAttackTime() {
    if (Main::m_MessageBoxManager != nullptr)
        Main::m_MessageBoxManager->Add_Message(
            GameMessageType::PvPAttackReset, text::Format("{0}개의 루비를 사용해서 남은 시간을 초기화 합니다.", kResetJewels));
}

void PvPWindow::ClickEnterBattle(NewPVPCharSlot* _Slot) {
    // There is one battle: another seat challenged while one battle loads or
    // runs opens nothing.
    if (_Slot == nullptr || Stage::isBattleUnderway()) return;
    // A stopped timer counts as not ready too, since 0 is below 1800. An elapsed time of exactly
    // 1800 lets the challenge through.
    if (m_LastPvPElapsedTime < m_AttackCoolTime) {
        ClanWindowSupport::ShowNumbered(188);
        return;
    }
    if (Main::m_PVPManager != nullptr) Main::m_PVPManager->SetEnemyInfo(*_Slot);
}

engine::Task PvPWindow::REQ_getpvpchairlist() {
    return m_Guard.Guard(SendGuard::Intent("getpvpchairlist"), SocialRequest::Send("getpvpchairlist", {}));
}

engine::Task PvPWindow::REQ_resetpvpattacktime() {
    return m_Guard.Guard(SendGuard::Intent("resetpvpattacktime"), SocialRequest::Send("resetpvpattacktime", {}));
}

std::string PvPWindow::RES_getpvpchairlist(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
        return _Result;
    }
    if (_Result != "1") return _Result;
    struct Seat {
        int index;
        FriendData holder;
        CharInvenData master;
    };
    AnswerRecords records = AnswerRecords::Parse(_text);
    // The records are read completely before a card is touched, so a card never shows half a
    // record.
    std::vector<Seat> seats;
    for (AnswerRecord& r : records) {
        // The highest field read below is 17, so a record needs 18 fields.
        if (!r.Require(18)) continue;
        Seat seat;
        seat.index = r.Int(0);
        FriendData& f = seat.holder;
        f.m_UserID = r.Text(1);
        f.m_UserName = r.Text(2);
        f.m_MaxBattleRating = r.Int(3);
        f.m_CurSelectedChar = r.Text(4);
        f.m_strChar4Infos = r.Text(5);
        f.m_CurPrincessCostumIndex = r.Int(6);
        f.m_ArtifactState = r.Text(7);
        f.m_FriendMessage = r.Text(8);
        f.m_ClanLevel = r.Int(9);
        f.m_ClanName = r.Text(10);
        seat.master = ArenaBoardParts::MasterHero(r.Int(11), r.Int(12), r.Int(13));
        f.m_UnionLevel = r.Int(14);
        f.m_UnionName = r.Text(15);
        f.m_iPrinceATKLevel = r.Int(16);
        f.m_iPrinceHPLevel = r.Int(17);
        // A field that cannot be read drops this record only; the other seats are still drawn. The
        // start and reset answers are stricter and reject everything on one bad record.
        if (!r.failed()) seats.push_back(std::move(seat));
    }
    if (records.anyFailed()) runtime().log().Warning("getpvpchairlist: " + records.firstError());
    for (Seat& seat : seats) {
        // A seat index outside the nine seats names no card: the record is ignored.
        if (seat.index < 0 || seat.index >= kSeatCount) continue;
        NewPVPCharSlot* card = m_NewPVPCharSlot[static_cast<std::size_t>(seat.index)];
        if (card == nullptr) continue;
        // Seats absent from the answer are not cleared and keep their earlier holder. If two
        // records name the same seat, the later one is shown.
        card->SetData(seat.holder, seat.master);
    }
    return _Result;
}

std::string PvPWindow::RES_resetpvpattacktime(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "1") {
        AnswerRecords records = AnswerRecords::Parse(_text);
        std::vector<std::int64_t> totals;
        for (AnswerRecord& record : records)
            if (record.Require(2)) totals.push_back(record.Long(1));
        // Checked before the loop below, so an unreadable answer changes neither the jewels nor
        // the cooldown.
        if (records.anyFailed()) {
            runtime().log().Warning("resetpvpattacktime: " + records.firstError());
            SocialRequest::PlainBox("");
            return "0";
        }
        for (std::int64_t total : totals) {
            // The answer holds the jewel total left after paying, so it is set as it is and no
            // price is subtracted here.
            PlayerCurrency::SetJewels(total);
            // 99999 lies far above the 1800 s cooldown, so the next redraw takes the ready branch
            // and hides the reset button.
            SetElapsedTime(kResetElapsed);
            ClanWindowSupport::ShowNumbered(189);
        }
    }
    return _Result;
}

}  // namespace game
