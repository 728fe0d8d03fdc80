/*
 * Turns mined seconds into a count of whole units and a countdown, and collects the units through
 * one server request. Update moves m_MiningTime along the device clock and lets
 * UpdateLeftTimeLabel derive m_iGetKriptoniteCnt from it; ClickGetKriptonite tests that count and
 * starts the request. RES_GetMiningKriptonite then replaces the mined seconds with the server's
 * and redraws. A tap is therefore judged by the count last drawn, not by one worked out at the
 * tap.
 */
#include "activities/KriptoniteMiningManager.h"

#include <algorithm>
#include <cmath>

#include "activities/ActivityAnswer.h"
#include "activities/DeviceClockCounter.h"
#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/SendGuard.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "text/Clamp.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

namespace {

// Positions of the values in an answer record; position 0 is not read here.
enum KriptoniteField : std::size_t { kMinedSeconds = 1, kKriptoniteTotal = 2 };

}  // namespace

void KriptoniteMiningManager::BuildWidgets(engine::SceneObject& managerObject) {
    WindowWidgets::Widget<widgets::Label>(managerObject, "MiningKriptoniteCnt", kCountLabelId);
    WindowWidgets::Widget<widgets::Label>(managerObject, "MiningOneLeftTime", kTimeLabelId);
    WindowWidgets::Widget<widgets::Button>(managerObject, "GetKriptoniteBtn", kCollectButtonId);
}

void KriptoniteMiningManager::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MiningKriptoniteCntLabel = ids->FindInID<widgets::Label>(kCountLabelId);
    m_MiningOneLeftTimeLabel = ids->FindInID<widgets::Label>(kTimeLabelId);
    // Placeholder texts stand until the first redraw, which needs a running timer and an interval
    // above 0.
    if (m_MiningKriptoniteCntLabel) m_MiningKriptoniteCntLabel->SetText("0");
    if (m_MiningOneLeftTimeLabel) m_MiningOneLeftTimeLabel->SetText("00:00");
    // The handler is given by name; the string matches the entry in the header's GC_MESSAGES.
    ids->SetButtonEvent(kCollectButtonId, &gameObject(), "ClickGetKriptonite");
}

void KriptoniteMiningManager::Update() {
    // While the timer stands still, the interval stays uncomputed and the labels keep their last
    // texts.
    if (m_MiningTime == 0 && !m_MiningRunning) return;
    // In doubles: the minutes and the level come from the server and may lie at any int value.
    m_fMiningInterval =
        static_cast<float>((static_cast<double>(m_DefaultMiningTimeMin) - m_KriptoniteMiningLevel) * 60.0);
    // The clock step comes before the redraw, so the labels are worked out from this frame's
    // seconds.
    DeviceClockCounter::Advance(m_MiningTime, m_LastCheckTime, runtime().clock().LocalNow());
    if (DeviceClockCounter::RedrawDue(m_fUpdateTime, runtime().time().deltaTime, 1.0f)) UpdateLeftTimeLabel();
}

// Example: 30 base minutes at level 5 make an interval of 1500 seconds. With 3700 seconds mined,
// 3700 / 1500 truncates to 2 units, the remainder is 700, and 1500 - 700 = 800 seconds are left,
// shown as "13 : 20".
void KriptoniteMiningManager::UpdateLeftTimeLabel() {
    // A level at or above the base minutes leaves no interval: nothing to count.
    if (!(m_fMiningInterval > 0)) return;
    const double interval = m_fMiningInterval;
    const double units = std::trunc(m_MiningTime / interval);
    // A mined time below zero counts nothing; the count stops at its most.
    m_iGetKriptoniteCnt = std::clamp(text::ClampToInt(units), 0, kMaxKriptoniteCnt);
    if (m_MiningKriptoniteCntLabel) m_MiningKriptoniteCntLabel->SetText(text::Format("{0}", m_iGetKriptoniteCnt));
    // On an exact multiple the remainder is 0 and the full interval is shown. The cap of 48 limits
    // the count but not the mined seconds, so the countdown goes on at the cap.
    const int s = text::ClampToInt(interval - std::fmod(m_MiningTime, interval));
    if (m_MiningOneLeftTimeLabel)
        m_MiningOneLeftTimeLabel->SetText(text::Format("{0:00} : {1:00}", s / 60 - (s / 3600) * 60, s % 60));
}

void KriptoniteMiningManager::ClickGetKriptonite() {
    // With nothing counted the tap ends in a message and no request is sent.
    if (m_iGetKriptoniteCnt <= 0) {
        ActivityAnswer::ShowPlain(kNothingToCollect);
        return;
    }
    StartTask("REQ_GetMiningKriptonite");
}

engine::Task KriptoniteMiningManager::REQ_GetMiningKriptonite() {
    // The hold is a local of the coroutine, so it lasts across the co_await below, and a second
    // tap in that time ends at the check.
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("getminingkriptonite"));
    if (!hold) co_return;  // the collection is under way
    PHPServerLayer* server = Main::m_PHPServerLayer;
    if (!server) co_return;
    PHPServerLayer::Request request;
    request.command = "getminingkriptonite";
    co_await server->SendRequest(std::move(request));
}

std::string KriptoniteMiningManager::RES_GetMiningKriptonite(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    struct Entry {
        double minedSeconds;
        std::int64_t total;
    };
    const auto entries = ActivityAnswer::ReadRecords<Entry>(_text, [](AnswerRecord& record, Entry& entry) {
        entry.minedSeconds = record.Double(kMinedSeconds);
        entry.total = record.Long(kKriptoniteTotal);
        // A NaN or infinite time would carry through the division and the remainder into both
        // labels, so such a record is refused.
        return std::isfinite(entry.minedSeconds);
    });
    if (!entries) return ActivityAnswer::Damaged();
    // With several records the last one stands. With none, neither the total nor the timer
    // changes.
    for (const Entry& entry : *entries) {
        m_MiningTime = entry.minedSeconds;
        if (Main::m_UserData && Main::m_UserData->m_KryptonController)
            Main::m_UserData->m_KryptonController->SetValue(entry.total);
    }
    if (!entries->empty()) {
        // The units are collected: the timer runs on from the seconds given
        // and the count drops now, so the next tap does not collect again.
        m_MiningRunning = true;
        // The server's seconds hold from this moment; with an older check time, the next Advance
        // would add time from before the answer on top of them.
        m_LastCheckTime = runtime().clock().LocalNow();
        UpdateLeftTimeLabel();
    }
    return _Result;
}

}  // namespace game
