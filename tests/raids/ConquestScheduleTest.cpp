#include "raids/ConquestSchedule.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

TEST(ConquestScheduleTest, CountdownTexts) {
    ConquestSchedule schedule;
    schedule.startTime = 100000;
    schedule.endTime = 103600;
    const struct {
        double now;
        const char* text;
    } cases[] = {
        {100000, "점령전 진행중"},           // the start itself
        {103600, "점령전 진행중"},           // the end itself
        {101000.5, "점령전 진행중"},
        {100000 - 3725, "01:02:05"},
        {100000 - 3725.9, "01:02:05"},       // the fraction is dropped
        {100000 - 0.5, "00:00:00"},
        {100000 - 360000, "100:00:00"},      // more digits past 99 hours
        {103605, "-01:00:-05"},              // past the end: each part keeps its own sign
    };
    for (const auto& c : cases) EXPECT_EQ(schedule.CountdownText(c.now), c.text) << c.now;

    // Five seconds past a start that lies outside the battle period.
    schedule.endTime = schedule.startTime - 1;
    EXPECT_EQ(schedule.CountdownText(schedule.startTime + 5), "00:00:-05");
    schedule.endTime = schedule.startTime;
    EXPECT_EQ(schedule.CountdownText(schedule.startTime + 3903), "-01:-05:-03");
}

}  // namespace
}  // namespace game
