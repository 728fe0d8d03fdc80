#include "engine/Log.h"

#include <algorithm>

namespace engine {

void Log::AddSink(LogSink* sink) {
    if (sink && std::find(m_sinks.begin(), m_sinks.end(), sink) == m_sinks.end()) m_sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
    m_sinks.erase(std::remove(m_sinks.begin(), m_sinks.end(), sink), m_sinks.end());
}

void Log::Write(LogLevel level, std::string text) {
    if (m_sinks.empty()) return;
    LogLine line{level, std::move(text)};
    // A sink may remove itself while writing; iterate over a stable copy of the list.
    auto sinks = m_sinks;
    for (LogSink* sink : sinks) sink->Write(line);
}

}  // namespace engine
