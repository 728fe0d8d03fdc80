#pragma once
// The analytics service as this build has it: a local recorder.  Every call is
// kept (tests read it back) and written to the log at debug level.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Log;
}

namespace platform {

struct AnalyticsEvent {
    std::string category;
    std::string action;
    std::string label;
    std::int64_t value = 0;
    bool operator==(const AnalyticsEvent&) const = default;
};

class Analytics {
public:
    explicit Analytics(engine::Log* log = nullptr) : m_log(log) {}

    void StartSession();
    // Sends the pending hits; the recorder has none, so it only counts the call.
    void Dispatch();
    void StopSession();
    void LogScreen(const std::string& screenName);
    void LogEvent(const std::string& category, const std::string& action, const std::string& label,
                  std::int64_t value);

    bool sessionActive() const { return m_sessionActive; }
    int sessionsStarted() const { return m_sessionsStarted; }
    int sessionsStopped() const { return m_sessionsStopped; }
    int dispatches() const { return m_dispatches; }
    const std::vector<std::string>& screens() const { return m_screens; }
    const std::vector<AnalyticsEvent>& events() const { return m_events; }
    // Events of one category, in order ("Packet" for server answers).
    std::vector<AnalyticsEvent> EventsOf(const std::string& category) const;
    void Clear();

private:
    void Write(const std::string& line) const;

    engine::Log* m_log;
    bool m_sessionActive = false;
    int m_sessionsStarted = 0;
    int m_sessionsStopped = 0;
    int m_dispatches = 0;
    std::vector<std::string> m_screens;
    std::vector<AnalyticsEvent> m_events;
};

}  // namespace platform
