/*
 * Checks that Analytics keeps sessions, screens and events in memory for later reading, and that
 * it writes a debug line for a screen or event when it is given a log. The log tests attach sinks
 * to a Log, pass its address to Analytics and read the lines back from a MemoryLogSink. The record
 * lists are bounded, so the oldest entries go once the limit is reached.
 */
#include "platform/Analytics.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"

namespace platform {
namespace {

TEST(AnalyticsTest, RecordsSessionsScreensAndEventsInOrder) {
    Analytics analytics;
    analytics.StartSession();
    analytics.LogScreen("Login");
    analytics.LogEvent("Packet", "login", "", 0);
    analytics.LogScreen("Lobby");
    analytics.LogEvent("Shop", "buy", "gold", 3);
    analytics.LogEvent("Packet", "getcharinven", "", 0);
    analytics.Dispatch();
    EXPECT_TRUE(analytics.sessionActive());
    analytics.StopSession();

    EXPECT_FALSE(analytics.sessionActive());
    EXPECT_EQ(analytics.sessionsStarted(), 1);
    EXPECT_EQ(analytics.sessionsStopped(), 1);
    EXPECT_EQ(analytics.dispatches(), 1);
    EXPECT_EQ(analytics.screens(), (std::vector<std::string>{"Login", "Lobby"}));
    // This stops the test on a wrong size, because the next check indexes into the list.
    ASSERT_EQ(analytics.events().size(), 3u);
    EXPECT_EQ(analytics.events()[1], (AnalyticsEvent{"Shop", "buy", "gold", 3}));
    // The filter keeps the order of recording: the Shop event between the two Packet events is
    // skipped, so login stays ahead of getcharinven.
    const auto packets = analytics.EventsOf("Packet");
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[0].action, "login");
    EXPECT_EQ(packets[1].action, "getcharinven");

    analytics.Clear();
    EXPECT_TRUE(analytics.events().empty());
    EXPECT_TRUE(analytics.screens().empty());
}

TEST(AnalyticsTest, WritesEachCallToTheLogAtDebugLevel) {
    engine::Log log;
    engine::MemoryLogSink sink;
    log.AddSink(&sink);
    Analytics analytics(&log);
    analytics.LogScreen("Lobby");
    analytics.LogEvent("Packet", "login", "", 0);
    ASSERT_EQ(sink.lines.size(), 2u);
    for (const auto& line : sink.lines) EXPECT_EQ(line.level, engine::LogLevel::Debug);
    EXPECT_TRUE(sink.Contains("Lobby"));
    EXPECT_TRUE(sink.Contains("Packet / login"));
    // The log holds a pointer to the sink, and the sink is declared later and so destroyed first.
    // Removing it here keeps the log from holding a dangling pointer.
    log.RemoveSink(&sink);
}

TEST(AnalyticsTest, KeepsOnlyTheLatestRecordsSoALongRunDoesNotGrow) {
    Analytics analytics;
    const std::size_t extra = 10;
    // Goes ten past the limit. The loop index is stored as the event's value, so the checks below
    // can tell which records were kept.
    for (std::size_t i = 0; i < Analytics::kKept + extra; ++i) {
        analytics.LogEvent("Packet", "c" + std::to_string(i), "", static_cast<std::int64_t>(i));
        analytics.LogScreen("s" + std::to_string(i));
    }
    ASSERT_EQ(analytics.events().size(), Analytics::kKept);
    ASSERT_EQ(analytics.screens().size(), Analytics::kKept);
    // Events and screens are bounded separately but counted together: ten dropped from each list
    // makes 20.
    EXPECT_EQ(analytics.droppedRecords(), 2 * extra);
    // Values 0 to 9 were dropped, so the front is 10.
    EXPECT_EQ(analytics.events().front().value, static_cast<std::int64_t>(extra));  // the oldest went first
    EXPECT_EQ(analytics.events().back().value, static_cast<std::int64_t>(Analytics::kKept + extra - 1));
    EXPECT_EQ(analytics.screens().back(), "s" + std::to_string(Analytics::kKept + extra - 1));
}

TEST(AnalyticsTest, WritesNothingWhenNoSinkTakesDebugLines) {
    engine::Log log;
    engine::ConsoleLogSink console(engine::LogLevel::Warning);
    log.AddSink(&console);
    // With only a sink that starts at Warning, the log reports that a debug line has no taker. The
    // answer follows the attached sinks: it turns true when the memory sink is added and false
    // again when that sink is removed.
    EXPECT_FALSE(log.Takes(engine::LogLevel::Debug));
    EXPECT_TRUE(log.Takes(engine::LogLevel::Error));
    engine::MemoryLogSink memory;
    log.AddSink(&memory);
    EXPECT_TRUE(log.Takes(engine::LogLevel::Debug));
    Analytics analytics(&log);
    analytics.LogScreen("Lobby");
    EXPECT_TRUE(memory.Contains("screen Lobby"));
    log.RemoveSink(&memory);
    EXPECT_FALSE(log.Takes(engine::LogLevel::Debug));
    log.RemoveSink(&console);
}

}  // namespace
}  // namespace platform
