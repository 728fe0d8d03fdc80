#include "engine/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Records what it gets and runs an action on its first line.
class ActingSink : public LogSink {
public:
    explicit ActingSink(LogLevel minimum = LogLevel::Debug) : m_minimum(minimum) {}
    void Write(const LogLine& line) override {
        texts.push_back(line.text);
        if (action) std::exchange(action, nullptr)();
    }
    LogLevel minimumLevel() const override { return m_minimum; }

    std::vector<std::string> texts;
    std::function<void()> action;

private:
    LogLevel m_minimum;
};

TEST(LogTest, EachSinkGetsTheLevelsItTakes) {
    Log log;
    ActingSink all, warnings(LogLevel::Warning);
    log.AddSink(&all);
    log.AddSink(&warnings);
    log.Debug("d");
    log.Warning("w");
    EXPECT_EQ(all.texts, (std::vector<std::string>{"d", "w"}));
    EXPECT_EQ(warnings.texts, (std::vector<std::string>{"w"}));
    log.RemoveSink(&all);
    EXPECT_FALSE(log.Takes(LogLevel::Info));
    EXPECT_TRUE(log.Takes(LogLevel::Warning));
    log.RemoveSink(&warnings);
    EXPECT_FALSE(log.Takes(LogLevel::Error));
}

TEST(LogTest, SinksRemovedOrAddedWhileALineIsWrittenAreHandledSafely) {
    Log log;
    ActingSink first, second, late;
    // The first sink removes the second and itself and adds a third while the line goes out.
    first.action = [&] {
        log.RemoveSink(&second);
        log.RemoveSink(&first);
        log.AddSink(&late);
    };
    log.AddSink(&first);
    log.AddSink(&second);
    log.Info("one");
    log.Info("two");
    EXPECT_EQ(first.texts, (std::vector<std::string>{"one"}));
    EXPECT_TRUE(second.texts.empty());
    EXPECT_EQ(late.texts, (std::vector<std::string>{"one", "two"}));
    log.RemoveSink(&late);
}

TEST(LogTest, JoinedLinesKeepTheirTextWhenASinkWritesALineOfItsOwn) {
    Log log;
    ActingSink first, second, warnings(LogLevel::Warning);
    // While the joined line goes out, the first sink writes another joined line:
    // the second sink must still get the outer line whole, after the inner one.
    first.action = [&] { log.WriteJoined(LogLevel::Debug, {"in", "ner"}); };
    log.AddSink(&first);
    log.AddSink(&second);
    log.AddSink(&warnings);
    log.WriteJoined(LogLevel::Debug, {"out", "", "er"});
    log.WriteJoined(LogLevel::Warning, {"w"});
    EXPECT_EQ(first.texts, (std::vector<std::string>{"outer", "inner", "w"}));
    EXPECT_EQ(second.texts, (std::vector<std::string>{"inner", "outer", "w"}));
    EXPECT_EQ(warnings.texts, (std::vector<std::string>{"w"}));
    log.RemoveSink(&first);
    log.RemoveSink(&second);
    log.RemoveSink(&warnings);
}

}  // namespace
}  // namespace engine
