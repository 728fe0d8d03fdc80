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

void Analytics::LogScreen(const std::string& screenName) {
    m_screens.push_back(screenName);
    Write("analytics: screen " + screenName);
}

void Analytics::LogEvent(const std::string& category, const std::string& action, const std::string& label,
                         std::int64_t value) {
    m_events.push_back({category, action, label, value});
    Write("analytics: event " + category + " / " + action + " / " + label + " / " + text::ToString(value));
}

std::vector<AnalyticsEvent> Analytics::EventsOf(const std::string& category) const {
    std::vector<AnalyticsEvent> found;
    for (const auto& event : m_events) {
        if (event.category == category) found.push_back(event);
    }
    return found;
}

void Analytics::Write(const std::string& line) const {
    if (m_log) m_log->Debug(line);
}

void Analytics::Clear() {
    m_sessionActive = false;
    m_sessionsStarted = m_sessionsStopped = m_dispatches = 0;
    m_screens.clear();
    m_events.clear();
}

}  // namespace platform
