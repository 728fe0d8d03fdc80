/*
 * Starts the client once, then keeps the server clock and the back key going every frame. StartUp
 * copies the instance fields into the static registry before it broadcasts InitGUI, so a handler
 * can already reach other classes through the static fields. The clock works on differences
 * between local date-times, each turned into seconds from a day count and a time of day.
 */
#include "core/Main.h"

#include "core/Lobby.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "platform/Analytics.h"
#include "platform/DateTimeParser.h"

namespace game {

void Main::StartUp() {
    if (m_StartedUp) return;
    // Set before the work begins, so a call made during the sequence also returns at once.
    m_StartedUp = true;

    engine::Application& application = runtime().application();
    runtime().screen().SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    application.SetTargetFrameRate(kTargetFrameRate);
    application.SetVSyncCount(kVSyncCount);
    application.SetQualityLevel(kQualityLevel);

    RegisterInstances();
    m_Vesk_IDManager->Init(runtime());
    // The root itself and inactive objects included; a window binds its
    // widgets once, guarded by its own flag.
    gameObject().BroadcastMessage("InitGUI");

    // The game flow starts only after InitGUI has reached the windows.
    if (m_Lobby != nullptr) m_Lobby->init();
    if (m_Analytics != nullptr) {
        m_Analytics->StartSession();
        m_Analytics->Dispatch();
    }
}

void Main::RegisterInstances() {
#define GC_MAIN_REGISTER(Name) m_##Name = temp_##Name;
    GC_MAIN_REGISTERED_CLASSES(GC_MAIN_REGISTER)
#undef GC_MAIN_REGISTER
    m_Analytics = temp_Analytics;
    m_Vesk_IDManager = &m_IDManager;
}

void Main::ResetRegistry() {
#define GC_MAIN_RESET(Name) m_##Name = nullptr;
    GC_MAIN_REGISTERED_CLASSES(GC_MAIN_RESET)
#undef GC_MAIN_RESET
    m_Analytics = nullptr;
    m_Vesk_IDManager = nullptr;
    m_ServerTime = 0;
    m_LastCheckTime = engine::LocalDateTime{};
}

void Main::Update() {
    AdvanceServerClock(runtime().clock().LocalNow());
    if (runtime().input().GetBackKeyDown()) BackKey();
}

void Main::OnApplicationPause(bool paused) {
    if (!paused || m_Lobby == nullptr || m_Lobby->GetState() != LOBBYSTATE::STAGE) return;
    OpenPauseWindow();
}

namespace {

// Days from the zero date (0001-01-01) to the reading's date.
std::int64_t DaysOf(const engine::LocalDateTime& time) {
    static const std::int64_t kZeroDay = platform::DateTimeParser::DaysSince1970(1, 1, 1);
    return platform::DateTimeParser::DaysSince1970(time.year, time.month, time.day) - kZeroDay;
}

double SecondsOn(std::int64_t days, const engine::LocalDateTime& time) {
    // One day and 01:02:03.500 gives 86400 + 3723 = 90123 whole seconds, and the milliseconds make
    // it 90123.5.
    const std::int64_t seconds = days * 86400 + (time.hour * 60 + time.minute) * 60 + time.second;
    return static_cast<double>(seconds) + time.millisecond / 1000.0;
}

bool SameDate(const engine::LocalDateTime& a, const engine::LocalDateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace

double Main::SecondsOf(const engine::LocalDateTime& time) { return SecondsOn(DaysOf(time), time); }

double Main::SecondsBetween(const engine::LocalDateTime& from, const engine::LocalDateTime& to) {
    const std::int64_t toDays = DaysOf(to);
    // From 23:59:59 to 00:00:01 the dates differ, so each side gets its own day count and the
    // result is 2 seconds.
    return SecondsOn(toDays, to) - SecondsOn(SameDate(from, to) ? toDays : DaysOf(from), from);
}

void Main::AdvanceServerClock(const engine::LocalDateTime& now) {
    // One reading serves both steps, so no time is lost between them.
    m_ServerTime += SecondsBetween(m_LastCheckTime, now);
    m_LastCheckTime = now;
}

}  // namespace game
