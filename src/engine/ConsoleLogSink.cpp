/*
 * Prints log lines to standard error as a bracketed level tag and the text, dropping those below
 * the sink's minimum.
 */
#include <cstdio>

#include "engine/Log.h"

namespace engine {

namespace {
const char* LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void ConsoleLogSink::Write(const LogLine& line) {
    // Log::Deliver makes the same test; this one covers direct calls.
    if (static_cast<int>(line.level) < static_cast<int>(m_minimum)) return;
    std::fprintf(stderr, "[%s] %s\n", LevelTag(line.level), line.text.c_str());
}

}  // namespace engine
