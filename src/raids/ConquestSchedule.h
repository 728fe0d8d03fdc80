#pragma once
// The schedule of one conquest war: the period (0 registration, 1 battle), the
// war number and the battle period's start and end in server seconds.  The map
// window keeps it; the map and site answers rewrite it.

#include <string>

namespace game {

struct ConquestSchedule {
    static constexpr const char* kInBattleText = "점령전 진행중";

    int state = 0;
    int uniqueIndex = 0;
    int startTime = 0;
    int endTime = 0;

    bool isBattlePeriod(double now) const { return now >= startTime && now <= endTime; }
    // "점령전 진행중" within the battle period (both ends included); otherwise the
    // time left to the start as "hh:mm:ss", each part truncated toward zero and
    // keeping its own sign once the start has passed.
    std::string CountdownText(double now) const;
};

}  // namespace game
