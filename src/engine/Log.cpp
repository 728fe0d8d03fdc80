#include "engine/Log.h"

#include <algorithm>

namespace engine {

void Log::AddSink(LogSink* sink) {
    if (sink && std::find(m_sinks.begin(), m_sinks.end(), sink) == m_sinks.end()) m_sinks.push_back(sink);
    RecomputeLowest();
}

void Log::RemoveSink(LogSink* sink) {
    if (m_writing > 0) {
        // The list is being walked: the entry is emptied and dropped afterwards.
        std::replace(m_sinks.begin(), m_sinks.end(), sink, static_cast<LogSink*>(nullptr));
    } else {
        m_sinks.erase(std::remove(m_sinks.begin(), m_sinks.end(), sink), m_sinks.end());
    }
    RecomputeLowest();
}

void Log::RecomputeLowest() {
    m_lowest = LogLevel::Error;
    for (const LogSink* sink : m_sinks)
        if (sink != nullptr && sink->minimumLevel() < m_lowest) m_lowest = sink->minimumLevel();
}

void Log::Write(LogLevel level, std::string text) {
    if (!Takes(level)) return;
    Deliver(LogLine{level, std::move(text)});
}

void Log::WriteJoined(LogLevel level, std::initializer_list<std::string_view> pieces) {
    if (!Takes(level)) return;
    // A sink that writes a line of its own gets a fresh buffer: the kept one is in use.
    LogLine fresh{level, {}};
    LogLine& line = m_writing == 0 ? m_joined : fresh;
    line.level = level;
    line.text.clear();
    for (std::string_view piece : pieces) line.text.append(piece);
    Deliver(line);
}

void Log::Deliver(const LogLine& line) {
    const LogLevel level = line.level;
    // A sink may add or remove sinks while writing: the list is walked by index
    // (a sink added meanwhile gets the line too) and emptied entries are
    // dropped once the outermost write is done.
    ++m_writing;
    for (std::size_t i = 0; i < m_sinks.size(); ++i)
        if (LogSink* sink = m_sinks[i]; sink != nullptr && level >= sink->minimumLevel()) sink->Write(line);
    if (--m_writing == 0) m_sinks.erase(std::remove(m_sinks.begin(), m_sinks.end(), nullptr), m_sinks.end());
}

}  // namespace engine
