#pragma once
// The analytics service as this build has it: a local recorder.  The latest
// screens and events are kept (tests read them back; older ones are dropped so
// a long run does not grow without end) and each call is written to the log
// at debug level when a sink takes that level.

#include <boost/circular_buffer.hpp>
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
    // How many screens and how many events are kept.
    static constexpr std::size_t kKept = 512;

    explicit Analytics(engine::Log* log = nullptr) : m_log(log), m_screens(kKept), m_events(kKept) {}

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
    // The kept screens and events, oldest first.
    std::vector<std::string> screens() const { return {m_screens.begin(), m_screens.end()}; }
    std::vector<AnalyticsEvent> events() const { return {m_events.begin(), m_events.end()}; }
    // Events of one category, in order ("Packet" for server answers).
    std::vector<AnalyticsEvent> EventsOf(const std::string& category) const;
    // Screens and events dropped because more than kKept were recorded.
    std::size_t droppedRecords() const { return m_dropped; }
    void Clear();

private:
    bool Writes() const;
    void Write(const std::string& line) const;
    // Keeps the record in its ring; once full, the oldest is overwritten.
    template <class T>
    void Keep(boost::circular_buffer<T>& records, T record);

    engine::Log* m_log;
    bool m_sessionActive = false;
    int m_sessionsStarted = 0;
    int m_sessionsStopped = 0;
    int m_dispatches = 0;
    boost::circular_buffer<std::string> m_screens;
    boost::circular_buffer<AnalyticsEvent> m_events;
    std::size_t m_dropped = 0;
};

}  // namespace platform
