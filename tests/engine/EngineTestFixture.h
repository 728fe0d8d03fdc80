#pragma once
// A runtime on a manual clock with a log the test can read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace enginetest {

// A shared journal the test components write to.
using Journal = std::vector<std::string>;

class EngineTestFixture : public ::testing::Test {
protected:
    explicit EngineTestFixture(engine::RuntimeConfig config = {}) : runtime(clock, std::move(config)) {
        runtime.log().AddSink(&logSink);
    }
    ~EngineTestFixture() override { runtime.log().RemoveSink(&logSink); }

    // Advances the clock by dt (nothing on the very first frame) and runs one frame.
    void Frame(double dt = 1.0 / 30) {
        if (framesRun++ > 0) clock.Advance(dt);
        runtime.Step();
    }
    void Frames(int count, double dt = 1.0 / 30) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
    bool LoggedError() const {
        for (auto& line : logSink.lines)
            if (line.level == engine::LogLevel::Error) return true;
        return false;
    }

    engine::ManualClock clock;
    engine::MemoryLogSink logSink;
    Journal journal;  // outlives the runtime: components may write to it while the scene is torn down
    engine::Runtime runtime;
    int framesRun = 0;
};

}  // namespace enginetest
