#pragma once
// The schedule of one conquest war: the period (0 registration, 1 battle), the
// war number and the battle period's start and end in server seconds.  The map
// window keeps it; the map and site answers rewrite it.

#include <cstdint>
#include <string>

namespace game {

struct ConquestSchedule {
    static constexpr const char* kInBattleText = "점령전 진행중";

    int state = 0;
    int uniqueIndex = 0;
    int startTime = 0;
    int endTime = 0;

    // What the countdown shows: the battle period, or else the whole seconds
    // left to the start (truncated toward zero, negative once it has passed).
    // Its text changes only when this does.
    struct Countdown {
        bool inBattle = false;
        std::int64_t secondsToStart = 0;
        bool operator==(const Countdown&) const = default;
    };

    bool isBattlePeriod(double now) const { return now >= startTime && now <= endTime; }
    Countdown CountdownAt(double now) const;
    // "점령전 진행중" within the battle period (both ends included); otherwise the
    // time left to the start as "hh:mm:ss", each part truncated toward zero and
    // keeping its own sign once the start has passed.
    std::string CountdownText(double now) const { return TextOf(CountdownAt(now)); }
    static std::string TextOf(const Countdown& countdown);
};

}  // namespace game
