// The lobby sky on the lobby scene: the colour of the local hour, the day
// objects and the day town's fade, and the clock re-read every 60 seconds,
// all under the manual clock's local date-time.

#include "core/SkyManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "LobbyScene.h"
#include "engine/Renderer.h"
#include "widgets/Sprite.h"
#include "widgets/Texture.h"

namespace game {
namespace {

using lobbytest::LobbyScene;

constexpr float kChannel = 1.0f / 255.0f;

struct SkyRow {
    int hour;
    int r, g, b;  // sky colour of the hour
    int star;     // star visibility of the hour
};

// Hour -> sky state, for every hour of the day.
constexpr SkyRow kRows[] = {
    {0, 53, 53, 53, 255},    {1, 53, 53, 53, 255},    {2, 53, 53, 53, 255},    {3, 10, 10, 10, 255},
    {4, 62, 31, 56, 225},    {5, 112, 45, 80, 200},   {6, 191, 82, 138, 175},  {7, 255, 156, 207, 80},
    {8, 255, 202, 230, 40},  {9, 255, 255, 255, 20},  {10, 255, 255, 255, 10}, {11, 255, 255, 255, 5},
    {12, 255, 255, 255, 0},  {13, 255, 255, 255, 5},  {14, 255, 255, 255, 7},  {15, 255, 255, 255, 15},
    {16, 255, 255, 255, 30}, {17, 255, 154, 181, 100}, {18, 255, 122, 158, 125}, {19, 251, 92, 135, 150},
    {20, 148, 75, 134, 175}, {21, 53, 53, 53, 200},   {22, 53, 53, 53, 225},   {23, 53, 53, 53, 255},
};

class SkyManagerTest : public ::testing::Test {
protected:
    void Boot(int hour, int minute) {
        scene.clock.SetLocal({2026, 3, 14, hour, minute, 0, 0});
        scene.Boot();
    }
    SkyManager& sky() { return *scene.sky; }
    engine::Color SkyColor() { return scene.ids().FindInID<widgets::Sprite>(SkyManager::kSkyBGSpriteId)->color(); }
    engine::Color CloudColor() {
        return scene.ids().FindInID<engine::Renderer>(SkyManager::kCloudSpriteId)->material().color();
    }
    float DayTownAlpha() { return scene.ids().FindInID<widgets::Texture>(SkyManager::kTownDayTextureId)->alpha(); }
    bool DayObjectsShown() { return scene.ids().FindObjectInID(SkyManager::kDayObjRootId)->activeSelf(); }

    // One frame's step past the whole hour, truncated per channel as the sky does.
    static float Between(int from, int to) {
        const float t = static_cast<float>(LobbyScene::kFrameSeconds);
        return std::floor(static_cast<float>(from) + static_cast<float>(to - from) * t) / 255.0f;
    }

    LobbyScene scene;
};

TEST_F(SkyManagerTest, TheTablesHoldTheColourAndStarVisibilityOfEveryHour) {
    Boot(12, 0);
    for (const SkyRow& row : kRows) {
        EXPECT_EQ(sky().m_TimeColor[static_cast<std::size_t>(row.hour)], (Color32{static_cast<std::uint8_t>(row.r), static_cast<std::uint8_t>(row.g),
                                static_cast<std::uint8_t>(row.b), 255}))
            << row.hour;
        EXPECT_EQ(sky().m_StarTimeColor[static_cast<std::size_t>(row.hour)],
                  (Color32{255, 255, 255, static_cast<std::uint8_t>(row.star)}))
            << row.hour;
    }
}

class SkyManagerHourTest : public SkyManagerTest, public ::testing::WithParamInterface<SkyRow> {};

TEST_P(SkyManagerHourTest, TheSkyShowsTheColourOfTheLocalHour) {
    const SkyRow row = GetParam();
    Boot(row.hour, 30);  // the start-up frame draws the hour itself (its frame time is 0)
    scene.Step(3);
    const engine::Color color = SkyColor();
    EXPECT_NEAR(color.r, row.r * kChannel, 1e-6);
    EXPECT_NEAR(color.g, row.g * kChannel, 1e-6);
    EXPECT_NEAR(color.b, row.b * kChannel, 1e-6);
    EXPECT_FLOAT_EQ(color.a, 1);
    EXPECT_EQ(CloudColor(), color);
    EXPECT_NEAR(DayTownAlpha(), 1 - row.star * kChannel, 1e-6);
    EXPECT_EQ(DayObjectsShown(), row.hour >= 8 && row.hour <= 16) << row.hour;
    EXPECT_EQ(sky().GetCurTime(), row.hour);
}

INSTANTIATE_TEST_SUITE_P(Hours, SkyManagerHourTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return "Hour" + std::to_string(info.param.hour); });

TEST_F(SkyManagerTest, AtEightTheStarsAreFaintEnoughForTheDayObjects) {
    Boot(8, 0);
    EXPECT_TRUE(DayObjectsShown());
    EXPECT_NEAR(DayTownAlpha(), 1 - 40.0f / 255.0f, 1e-6);  // star alpha 40 is 0.157
}

TEST_F(SkyManagerTest, AtHalfPastElevenAtNightTheSkyIsThatOfHour23) {
    Boot(23, 30);
    sky().m_UpdateOnce = true;  // and one frame further on
    scene.Step(5);
    const engine::Color color = SkyColor();
    EXPECT_NEAR(color.r, 53 * kChannel, 1e-6);
    EXPECT_NEAR(color.g, 53 * kChannel, 1e-6);
    EXPECT_NEAR(color.b, 53 * kChannel, 1e-6);
    EXPECT_FALSE(DayObjectsShown());
    EXPECT_NEAR(DayTownAlpha(), 0, 1e-6);
}

TEST_F(SkyManagerTest, TheSkyIsRedrawnOnceAndThenRestsUntilTheNextReread) {
    Boot(7, 10);
    EXPECT_FLOAT_EQ(sky().m_fCurTime, 7.0f);
    sky().m_UpdateOnce = true;  // one forced redraw advances the shown hour by one frame's step
    scene.Step();
    const float shown = sky().m_fCurTime;
    EXPECT_NEAR(shown, 7.0f + static_cast<float>(LobbyScene::kFrameSeconds), 1e-5);
    scene.StepSeconds(30);
    EXPECT_FLOAT_EQ(sky().m_fCurTime, shown);
}

TEST_F(SkyManagerTest, TheLocalHourIsReReadEverySixtySeconds) {
    Boot(16, 59);  // 16:59:00; the hour turns 60 s later
    scene.Step();
    EXPECT_TRUE(DayObjectsShown());
    const engine::LocalDateTime firstCheck = sky().m_LastCheckTime;
    EXPECT_EQ(firstCheck.hour, 16);

    scene.StepSeconds(59.5);
    EXPECT_EQ(sky().GetCurTime(), 16);
    EXPECT_TRUE(DayObjectsShown());
    EXPECT_EQ(sky().m_LastCheckTime, firstCheck);

    scene.StepSeconds(1.0);
    EXPECT_EQ(sky().GetCurTime(), 17);
    EXPECT_EQ(sky().m_LastCheckTime.hour, 17);
    EXPECT_FALSE(DayObjectsShown());
    EXPECT_NEAR(SkyColor().g, Between(154, 122), kChannel * 0.5f);

    scene.StepSeconds(60);  // the next re-read: the same hour, one more redraw
    EXPECT_EQ(sky().GetCurTime(), 17);
    EXPECT_EQ(sky().m_LastCheckTime.minute, 1);
}

TEST_F(SkyManagerTest, TheClientTimeUpdateTakesTheMinutesAndTheSkyMovesTowardIt) {
    Boot(10, 30);
    scene.Step();
    sky().UpdateClicntTimeSky();
    EXPECT_FLOAT_EQ(sky().m_fTargetTime, 10.5f);
    scene.StepSeconds(1);
    EXPECT_NEAR(sky().m_fCurTime, 10.4f, 0.06f);  // moves until within 0.1 of the target
}

TEST_F(SkyManagerTest, InterpolationTruncatesEachChannel) {
    EXPECT_EQ(SkyManager::Lerp({10, 20, 30, 40}, {20, 10, 31, 40}, 0.55f), (Color32{15, 14, 30, 40}));
    EXPECT_EQ(SkyManager::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 1.0f), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(SkyManager::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 2.0f), (Color32{255, 255, 255, 255}));
}

TEST_F(SkyManagerTest, ANegativeHourStillReadsTheTablesInRange) {
    Boot(12, 0);
    sky().SetCurTime(-5);
    EXPECT_FLOAT_EQ(sky().m_fCurTime, 19);
    scene.Step();
    EXPECT_GT(SkyColor().r, 0);
}

}  // namespace
}  // namespace game
