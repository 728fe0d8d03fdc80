/*
 * Counts mined seconds on the device clock until an interval is reached, then lets the player
 * collect the reward from the server. Update advances the seconds each frame and, when a redraw is
 * due, the labels and the reward or close button are set from them. Pressing the reward button
 * starts a request task, and handling an accepted answer writes the new totals into the shared
 * user data and restarts the count. Widgets are built and later looked up by the same ids, so the
 * two steps must agree.
 */
#include "activities/TicketMiningManager.h"

#include "activities/AchievementListWindow.h"
#include "activities/ActivityAnswer.h"
#include "activities/DeviceClockCounter.h"
#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "core/SendGuard.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "text/Clamp.h"
#include "text/Format.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"

namespace game {

namespace {

// Indexes into one answer record. They follow the order the server writes, so renumbering them
// would put totals on the wrong counters.
enum TicketField : std::size_t { kGold = 1, kPasswordChests = 2, kRaidTickets = 3, kJewels = 4 };

// Takes the counter as a pointer to member, so one check covers all four. With no user data or no
// such controller the total is dropped.
void SetCounter(ValueController* UserData::*counter, std::int64_t total) {
    if (Main::m_UserData && Main::m_UserData->*counter) (Main::m_UserData->*counter)->SetValue(total);
}

}  // namespace

void TicketMiningManager::BuildWidgets(engine::SceneObject& managerObject) {
    WindowWidgets::Widget<widgets::Label>(managerObject, "MiningOneLeftTime", kOutsideTimeLabelId);
    WindowWidgets::Widget<widgets::Button>(managerObject, "OpenTicketMiningBtn", kOpenButtonId);
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(managerObject, "TicketMiningWindow", kPanelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "LeftTimeText", kLeftTimeTextLabelId);
    // The reward button sits inside an object of its own, so switching that object off hides the
    // button with it.
    engine::SceneObject* reward = WindowWidgets::Element(*panel, "GetRewardBtnObj", kRewardButtonObjId);
    WindowWidgets::Widget<widgets::Button>(*reward, "GetRewardBtn", kRewardButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    for (int i = 0; i < kRewardKinds; ++i)
        WindowWidgets::Widget<widgets::Label>(*panel, "RewardCnt", kFirstRewardCntLabelId + i);
}

void TicketMiningManager::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    // Without the id manager every widget pointer stays null, which is why the later code tests
    // each one before use.
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_LeftTimeTextLabel = ids->FindInID<widgets::Label>(kLeftTimeTextLabelId);
    m_GetRewardBtnObj = ids->FindObjectInID(kRewardButtonObjId);
    m_CloseBtnObj = ids->FindObjectInID(kCloseButtonId);
    m_MiningOneLeftTimeLabel = ids->FindInID<widgets::Label>(kOutsideTimeLabelId);
    // Stays blank until mining starts, because Update draws nothing while the mined seconds are 0.
    if (m_MiningOneLeftTimeLabel) m_MiningOneLeftTimeLabel->SetText("");
    ids->SetButtonEvent(kOpenButtonId, &gameObject(), "OpenWindow");
    ids->SetButtonEvent(kRewardButtonId, &gameObject(), "GetRewardBtn");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    for (int i = 0; i < kRewardKinds; ++i)
        m_RewardCntLabels[i] = ids->FindInID<widgets::Label>(kFirstRewardCntLabelId + i);
}

void TicketMiningManager::SetServerRewardCntString(const std::string& _ServerRewardCntString) {
    // The login answer may come before the labels are bound.
    InitGUI();
    const std::vector<std::string> counts = text::Split(_ServerRewardCntString, ',');
    // Stops at the shorter of the two lists: extra pieces are ignored, and missing ones leave
    // their labels alone. "100,2,x,5" sets the first, second and fourth labels.
    for (std::size_t i = 0; i < counts.size() && i < m_RewardCntLabels.size(); ++i) {
        std::int32_t value = 0;
        // A piece that is not a count leaves its label as it was.
        if (!text::TryParse(counts[i], value) || m_RewardCntLabels[i] == nullptr) continue;
        m_RewardCntLabels[i]->SetText(text::Format("{0}", value));
    }
}

// The interval is worked out anew each frame, so a changed level counts at once: 60 minutes at
// level 5 give (60 - 5) * 60 = 3300 seconds. A level at or above the minutes gives 0 or less,
// which any positive mined time already meets.
void TicketMiningManager::Update() {
    if (m_MiningTime == 0) return;
    // In doubles: the minutes and the level come from the server and may lie at any int value.
    m_fMiningInterval = static_cast<float>((static_cast<double>(m_DefaultMiningTimeMin) - m_TicketMiningLevel) * 60.0);
    DeviceClockCounter::Advance(m_MiningTime, m_LastCheckTime, runtime().clock().LocalNow());
    if (DeviceClockCounter::RedrawDue(m_fUpdateTime, runtime().time().deltaTime, 1.0f)) UpdateLeftTimeLabel();
}

void TicketMiningManager::UpdateLeftTimeLabel() {
    const bool ready = m_MiningTime >= m_fMiningInterval;
    if (ready) {
        if (m_MiningOneLeftTimeLabel) m_MiningOneLeftTimeLabel->SetText(kReadyText);
        if (m_LeftTimeTextLabel) m_LeftTimeTextLabel->SetText("");
    } else {
        const int s = text::ClampToInt(m_fMiningInterval - m_MiningTime);
        // Minutes within the hour, whole hours taken out: 3725 seconds give 62 - 60 = 2, with 5
        // seconds left over.
        const int minutes = s / 60 - (s / 3600) * 60;
        if (m_MiningOneLeftTimeLabel)
            m_MiningOneLeftTimeLabel->SetText(text::Format("{0:00} : {1:00}", minutes, s % 60));
        if (m_LeftTimeTextLabel) m_LeftTimeTextLabel->SetText(text::Format("{0}분 남았습니다.", minutes));
    }
    // The two objects are switched as opposites, so a ready reward leaves the player the reward
    // button in place of the close button.
    if (m_GetRewardBtnObj) m_GetRewardBtnObj->SetActive(ready);
    if (m_CloseBtnObj) m_CloseBtnObj->SetActive(!ready);
}

void TicketMiningManager::GetRewardBtn() { StartTask("REQ_GetMiningTicket"); }

engine::Task TicketMiningManager::REQ_GetMiningTicket() {
    // The hold is a local of the coroutine and lives across the co_await below, so a second press
    // during the request gets no hold and returns.
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("getminingTicket"));
    if (!hold) co_return;  // the collection is under way
    PHPServerLayer* server = Main::m_PHPServerLayer;
    if (!server) co_return;
    PHPServerLayer::Request request;
    request.command = "getminingTicket";
    request.keys = [](RequestDictionary& keys) {
        AchievementListWindow* achievements = Main::m_AchievementListWindow;
        // Counted before the string is built, so that the state sent along can include this
        // collection.
        if (achievements) achievements->AddAchievementCnt(kCollectedAchievement, 1);
        keys.Add("NewAchievementState", achievements ? achievements->CreateAchievementString() : std::string());
    };
    co_await server->SendRequest(std::move(request));
}

std::string TicketMiningManager::RES_GetMiningTicket(const std::string& _Result, const std::string& _text) {
    // A refusal returns before anything is touched: the mined time stays and the window is not
    // closed here.
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    struct Totals {
        std::int64_t gold, chests, tickets, jewels;
    };
    const auto entries = ActivityAnswer::ReadRecords<Totals>(_text, [](AnswerRecord& record, Totals& totals) {
        totals = {record.Long(kGold), record.Long(kPasswordChests), record.Long(kRaidTickets), record.Long(kJewels)};
        return true;
    });
    // Tested before the loop, so a damaged answer changes neither the timer nor a counter.
    if (!entries) return ActivityAnswer::Damaged();
    for (const Totals& totals : *entries) {
        // Just above 0, since exactly 0 would make Update return at once and the next interval
        // would never run.
        m_MiningTime = kRestartSeconds;
        m_fUpdateTime = 0;
        SetCounter(&UserData::m_GoldController, totals.gold);
        SetCounter(&UserData::m_PasswordChestController, totals.chests);
        SetCounter(&UserData::m_RaidTicketController, totals.tickets);
        SetCounter(&UserData::m_JewelController, totals.jewels);
    }
    CloseWindow();
    ActivityAnswer::ShowPlain(NumberedMessage::Text(kRewardMessage));
    return _Result;
}

}  // namespace game
