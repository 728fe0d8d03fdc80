#pragma once
// Test support for the table loader: assets held in memory, a log that keeps its
// lines, and a GameTableManager wired to both outside any scene.

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/GameTableManager.h"
#include "engine/Log.h"

namespace game::tabletest {

// A table text: the lines joined and ended with "\r\n", as the shipped files are.
inline std::string Table(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// A row of n cells, "<first>|<fill>|<fill>...", the first cells given.
inline std::string Row(std::initializer_list<std::string> first, std::size_t cells, const std::string& fill = "0") {
    std::string row;
    std::size_t i = 0;
    for (const std::string& cell : first) {
        row += (i++ == 0 ? "" : "|") + cell;
    }
    for (; i < cells; ++i) row += (i == 0 ? "" : "|") + fill;
    return row;
}

class TableFixture : public ::testing::Test {
protected:
    TableFixture() {
        log.AddSink(&sink);
        tables.SetLog(&log);
        tables.SetTextLoader([this](const std::string& path) -> std::optional<std::string> {
            auto it = assets.find(path);
            if (it == assets.end()) return std::nullopt;
            return it->second;
        });
        tables.SetRandom([this](int minInclusive, int maxInclusive) {
            draws.push_back({minInclusive, maxInclusive});
            return nextDraw ? nextDraw(minInclusive, maxInclusive) : minInclusive;
        });
    }

    std::size_t Warnings() const {
        std::size_t n = 0;
        for (const engine::LogLine& line : sink.lines)
            if (line.level == engine::LogLevel::Warning || line.level == engine::LogLevel::Error) ++n;
        return n;
    }

    std::map<std::string, std::string> assets;
    engine::Log log;
    engine::MemoryLogSink sink;
    std::function<int(int, int)> nextDraw;
    std::vector<std::pair<int, int>> draws;
    GameTableManager tables;
};

}  // namespace game::tabletest
