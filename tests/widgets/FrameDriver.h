#pragma once
// Test support: a runtime on a manual clock, stepped frame by frame in virtual time.

#include "engine/Clock.h"
#include "engine/Runtime.h"

namespace widgets_test {

class FrameDriver {
public:
    FrameDriver() { runtime.Step(); }  // frame 1 sets the time base

    // Advances the clock by dt seconds and runs one frame.
    void Frame(double dt) {
        clock.Advance(dt);
        runtime.Step();
    }
    void Frames(int count, double dt) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }

    engine::ManualClock clock;
    engine::Runtime runtime{clock};
};

}  // namespace widgets_test
