// The lobby map's parallax layers, stepped by the real runtime.

#include "core/LobbyBG.h"

#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Runtime.h"

namespace game {
namespace {

TEST(LobbyBGTest, EachLayerMovesByTheScrollValueTimesOneMinusItsMultiple) {
    engine::ManualClock clock;
    engine::Runtime runtime(clock);
    LobbyBG* background = LobbyBG::BuildLayers(*runtime.CreateObject("LobbyBG"));
    // The odd starting position separates what is replaced from what is kept: layer 0 must end at
    // x = 0 rather than 3, while y and z stay 4 and 5.
    for (engine::SceneObject* layer : background->m_MapLayers) layer->transform().localPosition = {3, 4, 5};

    // With a scroll value of 100, the last layer's 99 means a multiple of 0.01: 100 * (1 - 0.01).
    const float expected[LobbyBG::kLayerCount] = {0, 20, 40, 60, 80, 90, 99};
    background->m_fCurMoveValue = 100;
    clock.Advance(1.0 / 30);
    runtime.Step();
    for (int i = 0; i < LobbyBG::kLayerCount; ++i) {
        const engine::Vector3& position = background->m_MapLayers[static_cast<std::size_t>(i)]->transform().localPosition;
        EXPECT_NEAR(position.x, expected[i], 1e-4) << i;
        EXPECT_FLOAT_EQ(position.y, 4) << i;
        EXPECT_FLOAT_EQ(position.z, 5) << i;
    }

    // The x comes from the current value alone, not added to the last one: -50 * 0.99 = -49.5.
    // Layer 6 lies behind the null layer 3, so the update must carry on past it.
    background->m_fCurMoveValue = -50;
    background->m_MapLayers[3] = nullptr;  // a layer the scene does not set is skipped
    clock.Advance(1.0 / 30);
    runtime.Step();
    EXPECT_NEAR(background->m_MapLayers[6]->transform().localPosition.x, -49.5f, 1e-4);
    EXPECT_NEAR(background->m_MapLayers[0]->transform().localPosition.x, 0, 1e-6);
}

}  // namespace
}  // namespace game
