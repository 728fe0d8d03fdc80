/*
 * Counts session starts, stops and dispatches, keeps screens and events in two rings of fixed
 * size, and writes debug lines through Write, which does nothing without a log. A record enters
 * its ring before the log is asked, so a null or quiet log loses none.
 */
#include "platform/Analytics.h"

#include "engine/Log.h"
#include "text/ToText.h"

namespace platform {

void Analytics::StartSession() {
    m_sessionActive = true;
    ++m_sessionsStarted;
    Write("analytics: session start");
}

void Analytics::Dispatch() {
    ++m_dispatches;
    Write("analytics: dispatch");
}

void Analytics::StopSession() {
    m_sessionActive = false;
    ++m_sessionsStopped;
    Write("analytics: session stop");
}

template <class T>
void Analytics::Keep(boost::circular_buffer<T>& records, T record) {
    // Asked before push_back, which overwrites the oldest record of a full ring: the 513th screen
    // makes m_dropped 1. Screens and events share this count.
    if (records.full()) ++m_dropped;
    records.push_back(std::move(record));
}

void Analytics::LogScreen(const std::string& screenName) {
    Keep(m_screens, screenName);
    if (Writes()) Write("analytics: screen " + screenName);
}

void Analytics::LogEvent(const std::string& category, const std::string& action, const std::string& label,
                         std::int64_t value) {
    Keep(m_events, AnalyticsEvent{category, action, label, value});
    // Asked first so that the line is not put together when no sink would take it.
    if (Writes())
        Write("analytics: event " + category + " / " + action + " / " + label + " / " + text::ToString(value));
}

std::vector<AnalyticsEvent> Analytics::EventsOf(const std::string& category) const {
    std::vector<AnalyticsEvent> found;
    for (const auto& event : m_events) {
        if (event.category == category) found.push_back(event);
    }
    return found;
}

bool Analytics::Writes() const { return m_log != nullptr && m_log->Takes(engine::LogLevel::Debug); }

void Analytics::Write(const std::string& line) const {
    if (m_log) m_log->Debug(line);
}

void Analytics::Clear() {
    m_sessionActive = false;
    m_sessionsStarted = m_sessionsStopped = m_dispatches = 0;
    // Emptying a ring keeps its capacity, so recording can go on at once.
    m_screens.clear();
    m_events.clear();
    m_dropped = 0;
}

}  // namespace platform
