#pragma once
// Two pieces of work timed in turn on every iteration of a benchmark, so that
// the machine's load weighs on both alike; Report gives each mean and their
// ratio beside its aim.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace benchsupport {

class PairedTimes {
public:
    using Clock = std::chrono::steady_clock;

    template <class First, class Second>
    void Run(First&& first, Second&& second) {
        const Clock::time_point start = Clock::now();
        first();
        const Clock::time_point middle = Clock::now();
        second();
        m_first += middle - start;
        m_second += Clock::now() - middle;
    }

    // The means in microseconds as "<name>_us" counters, and "ratio" (first
    // over second) with "ratio_aim".
    void Report(benchmark::State& state, const std::string& firstName, const std::string& secondName,
                double aim) const {
        if (state.iterations() == 0) return;
        const double rounds = static_cast<double>(state.iterations());
        const double first = std::chrono::duration<double, std::micro>(m_first).count() / rounds;
        const double second = std::chrono::duration<double, std::micro>(m_second).count() / rounds;
        state.counters[firstName + "_us"] = first;
        state.counters[secondName + "_us"] = second;
        state.counters["ratio"] = second > 0 ? first / second : 0;
        state.counters["ratio_aim"] = aim;
    }

private:
    Clock::duration m_first{};
    Clock::duration m_second{};
};

}  // namespace benchsupport
