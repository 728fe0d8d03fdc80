#pragma once
// The engine's log: leveled lines delivered to sinks.  Tests attach a MemoryLogSink
// and read what was written; the program attaches a console sink.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogLine& line) = 0;
    // The lowest level the sink takes; lines below it are not even built.
    virtual LogLevel minimumLevel() const { return LogLevel::Debug; }
};

// Keeps every line; tests inspect it.
class MemoryLogSink : public LogSink {
public:
    void Write(const LogLine& line) override { lines.push_back(line); }
    bool Contains(std::string_view fragment) const;
    std::size_t Count(std::string_view fragment) const;
    void Clear() { lines.clear(); }
    std::vector<LogLine> lines;
};

// Writes to standard error, from a minimum level up.
class ConsoleLogSink : public LogSink {
public:
    explicit ConsoleLogSink(LogLevel minimum = LogLevel::Info) : m_minimum(minimum) {}
    void Write(const LogLine& line) override;
    LogLevel minimumLevel() const override { return m_minimum; }

private:
    LogLevel m_minimum;
};

class Log {
public:
    Log() { m_joined.text.reserve(kJoinedRoom); }

    void AddSink(LogSink* sink);
    void RemoveSink(LogSink* sink);

    // Whether some sink takes lines of the level.  Text that costs something to
    // build (debug lines above all) is built only when this is true.
    bool Takes(LogLevel level) const { return !m_sinks.empty() && level >= m_lowest; }

    void Write(LogLevel level, std::string text);
    void Debug(std::string text) { Write(LogLevel::Debug, std::move(text)); }
    void Info(std::string text) { Write(LogLevel::Info, std::move(text)); }
    void Warning(std::string text) { Write(LogLevel::Warning, std::move(text)); }
    void Error(std::string text) { Write(LogLevel::Error, std::move(text)); }
    // The line made of the pieces, built in a buffer the log keeps, so a line
    // written while the game runs costs no allocation once the buffer has room.
    void WriteJoined(LogLevel level, std::initializer_list<std::string_view> pieces);

private:
    void RecomputeLowest();
    void Deliver(const LogLine& line);

    std::vector<LogSink*> m_sinks;  // null: removed while lines were being written
    LogLevel m_lowest = LogLevel::Error;
    int m_writing = 0;
    static constexpr std::size_t kJoinedRoom = 160;
    LogLine m_joined{LogLevel::Debug, {}};  // WriteJoined's buffer, used by the outermost write
};

}  // namespace engine
