// What a renderer reads of a battle unit in the whole client: its HP bar
// hung under the battle screen and kept over the unit, the ground probe, the
// eyes, and the battle camera that follows the front line.

#include <gtest/gtest.h>

#include "battle/BattleCameraManager.h"
#include "battle/EyeClose.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "stage/BattleScreenFixture.h"
#include "ui/OptionLine.h"
#include "ui/OptionWindow.h"

namespace game::stagetest {
namespace {

class HeronTest : public BattleScreenFixture {
protected:
    BattleCameraManager& cameras() { return *Main::m_BattleCameraManager; }

    // Compares each axis on its own, so a failure names the axis that is off.
    static void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float eps = 1e-3f) {
        EXPECT_NEAR(a.x, b.x, eps);
        EXPECT_NEAR(a.y, b.y, eps);
        EXPECT_NEAR(a.z, b.z, eps);
    }

    static bool EyesOpen(const Heron& unit) { return unit.m_EyeClose->isEyeOpen(); }

    // A ground box on a layer whose top lies at the given height.
    engine::BoxCollider* Ground(float top, const char* layer) {
        engine::SceneObject* ground = client.runtime().CreateObject("Ground");
        ground->SetLayer(layer);
        // The box is 0.1 high and centred on its object, so the object goes half of that, 0.05,
        // below the wanted height to bring the top face exactly there.
        ground->transform().localPosition = {0, top - 0.05f, 0};
        auto* box = ground->AddComponent<engine::BoxCollider>();
        box->size = {100, 0.1f, 100};
        return box;
    }
};

TEST_F(HeronTest, EveryUnitsHPBarHangsUnderTheScreenAndStaysOverItsUnit) {
    Play();
    engine::SceneObject* root = screen().m_HeronHPGUIRoot;
    ASSERT_NE(root, nullptr);
    ASSERT_NE(cameras().m_BattleCamera, nullptr);
    ASSERT_NE(cameras().m_UICamera, nullptr);
    // The eight units made with the battle manager, and a ninth made later.
    std::vector<Heron*> units;
    for (int i = 0; i < 9; ++i) units.push_back(AddUnit(kKnight, true, 0, i % 4, -static_cast<float>(i)));
    ASSERT_GE(battle().m_UnitList.size(), 9u);
    for (Heron* unit : battle().m_UnitList) {
        EXPECT_EQ(unit->m_HPBarRoot->parent(), root);
        EXPECT_EQ(unit->m_HPBarRoot->layer(), Heron::kHPBarLayer);
    }
    cameras().m_BattleCamera->gameObject().transform().localPosition = {-1.98f, 0.86f, -2.79f};
    cameras().m_BattleCamera->gameObject().transform().localEulerAngles = {5.6f, 37.22f, 0};
    Heron* knight = units[2];
    knight->m_StunTime = 0;
    for (float x : {-2.0f, 0.5f, 3.0f}) {
        knight->SetLocalPosition({x, 0, 0.6f});
        client.Step();
        // The bar belongs 0.8 above the unit's origin. World positions cannot be compared, as the
        // unit is drawn by the battle camera and the bar by the UI camera; the two must instead
        // land on the same viewport point. The bar's own z stays 0, so that it remains in the
        // plane of the screen it hangs under.
        const engine::Vector3 over = knight->gameObject().worldPosition() + engine::Vector3{0, 0.8f, 0};
        const engine::Vector3 seen = cameras().m_BattleCamera->WorldToViewportPoint(over);
        const engine::Vector3 shown = cameras().m_UICamera->WorldToViewportPoint(knight->m_HPBarRoot->worldPosition());
        EXPECT_NEAR(shown.x, seen.x, 1e-3f) << x;
        EXPECT_NEAR(shown.y, seen.y, 1e-3f) << x;
        EXPECT_FLOAT_EQ(knight->m_HPBarRoot->transform().localPosition.z, 0.0f);
        EXPECT_TRUE(knight->m_HPBarRoot->activeSelf());
    }
    // The bar goes with the unit's death and comes back when the pool hands the unit out again.
    knight->AddHP(-1e9, 0);
    client.Step();
    EXPECT_FALSE(knight->m_HPBarRoot->activeSelf());
    // Reset alone does not bring the bar back. The next AddUnit starts again at the first unit of
    // the pool, so it returns units[0], and setting that unit up shows its bar.
    battle().Reset();
    EXPECT_FALSE(knight->m_HPBarRoot->activeSelf());
    EXPECT_EQ(AddUnit(kKnight, true, 0, 0, 0), units[0]);
    EXPECT_TRUE(units[0]->m_HPBarRoot->activeSelf());
}

TEST_F(HeronTest, TheGroundProbeSetsTheHeightOnlyAfterAMoveAndOnlyOnTheBattleGround) {
    struct Case {
        const char* name;
        float groundTop;
        const char* layer;
        float moveX;
        float expectedY;
    };
    // An expected height of 0 means that the unit was left where it was. The moves of 0.15 and
    // 0.25 lie on either side of the 0.2 limit. Ground at -0.4 is still found and ground at -0.6
    // is not, so the probe's downward reach ends between the two.
    const Case cases[] = {
        {"a short move is not probed", 0.3f, Heron::kGroundLayer, 0.15f, 0.0f},
        {"a move of more than 0.2 is", 0.3f, Heron::kGroundLayer, 0.25f, 0.3f},
        {"ground below the unit", -0.4f, Heron::kGroundLayer, 1.0f, -0.4f},
        {"ground beyond the probe's reach", -0.6f, Heron::kGroundLayer, 1.0f, 0.0f},
        {"a box on another layer is no ground", 0.3f, "Default", 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        engine::BoxCollider* ground = Ground(c.groundTop, c.layer);
        Heron* unit = AddUnit(kKnight, true, 0, 0, 0);
        ASSERT_NE(unit, nullptr);
        unit->SetLocalPosition({0, 0, 0});
        // Makes the unit's present place the one the next move is measured from. Otherwise the
        // distance would count from an older position, and the first step could already probe and
        // lift the unit to the ground at 0.3.
        unit->vLastGetHeightPos = unit->gameObject().worldPosition();
        client.Step();
        EXPECT_FLOAT_EQ(unit->LocalPosition().y, 0.0f) << c.name;
        unit->SetLocalPosition({c.moveX, 0, 0});
        client.Step();
        EXPECT_NEAR(unit->gameObject().worldPosition().y, c.expectedY, 1e-4f) << c.name;
        // The probe may correct the height but must not shift the unit sideways.
        EXPECT_FLOAT_EQ(unit->LocalPosition().x, c.moveX) << c.name;
        // The box and the unit both go before the next case; a box left behind would be found by
        // the next unit's probe as well.
        ground->gameObject().Destroy();
        battle().Reset();
        client.Step();
    }
}

TEST_F(HeronTest, EyesOpenAtSetUpBlinkEveryTwoToFourSecondsOutsidePlayAndCloseAtDeath) {
    // Blinking runs outside play, so the room state has to be set before the closings are counted.
    stage().m_RoomState = GAMEROOMSTATE::READY;
    Heron* knight = AddUnit(kKnight, true, 0, 0, 0);
    Heron* monster = AddUnit(kMonster, false, 0, 0, 3);
    ASSERT_NE(knight->m_EyeClose, nullptr);
    knight->m_EyeClose->CloseEye();
    // Set-up opens the eyes of a unit taken from the pool.
    Heron* const closedBefore = knight;
    battle().Reset();
    knight = AddUnit(kKnight, true, 0, 0, 0);
    ASSERT_EQ(knight, closedBefore);
    monster = AddUnit(kMonster, false, 0, 0, 3);
    EXPECT_TRUE(EyesOpen(*knight));
    EXPECT_TRUE(EyesOpen(*monster));
    // A copy of the whole generator state, taken after set-up because adding units may draw from
    // it. Comparing it after the blinks detects even a single extra draw, which would shift the
    // random numbers the game gets afterwards.
    const std::mt19937 gameStream = client.runtime().gameRandom().engine();

    // Outside play: closings 2 to 4 s apart, each 0.05 s long.
    std::vector<double> closings;
    bool wasOpen = true;
    int closedFrames = 0;
    // At 30 frames a second this is 20 s. Gaps of 4 s leave room for at least four closings and
    // gaps of 2 s for at most ten, which gives the bounds below.
    for (int frame = 0; frame < 30 * 20; ++frame) {
        client.Step();
        const bool open = EyesOpen(*knight);
        if (!open) ++closedFrames;
        // Counts the change from open to shut, so a closing that lasts two frames is entered once.
        if (wasOpen && !open) closings.push_back(client.runtime().time().time);
        wasOpen = open;
    }
    ASSERT_GE(closings.size(), 4u);
    EXPECT_LE(closings.size(), 10u);
    for (std::size_t i = 1; i < closings.size(); ++i) {
        EXPECT_GE(closings[i] - closings[i - 1], 2.0 - 1e-6);
        // The slack of 0.1 s is there because a closing is noticed only on a frame, which may come
        // a little after the moment it was due.
        EXPECT_LE(closings[i] - closings[i - 1], 4.0 + 0.1);
    }
    // At 30 frames a second 0.05 s is one and a half frames, so a closing is seen on two frames at
    // most.
    EXPECT_LE(closedFrames, static_cast<int>(closings.size()) * 2);
    // The blinks drew nothing from the game stream.
    EXPECT_TRUE(client.runtime().gameRandom().engine() == gameStream);

    // During play the eyes stay as they are.
    stage().m_RoomState = GAMEROOMSTATE::PLAYING;
    knight->m_StunTime = 0;
    // Ten seconds is more than twice the longest gap between blinks, so a blink that ran during
    // play would show up here.
    for (int frame = 0; frame < 30 * 10; ++frame) {
        client.Step();
        ASSERT_TRUE(EyesOpen(*knight)) << frame;
    }
    // Death closes them, and the blinks after play leave a dead unit's eyes shut.
    knight->AddHP(-1e9, 0);
    client.Step();
    EXPECT_FALSE(EyesOpen(*knight));
    // The state leaves play again, so blinking is allowed once more and only the unit's death can
    // keep the eyes shut.
    stage().m_RoomState = GAMEROOMSTATE::STAGECLEAR;
    for (int frame = 0; frame < 30 * 10; ++frame) {
        client.Step();
        ASSERT_FALSE(EyesOpen(*knight)) << frame;
    }
}

TEST_F(HeronTest, TheBattleCameraGlidesAfterTheFrontLineUnitAndLooksAtItsPoint) {
    Heron* knight = AddUnit(kKnight, true, 0, 0, 2);
    engine::SceneObject& camera = cameras().m_BattleCamera->gameObject();
    camera.SetWorldPosition({-5, 3, -8});
    SmoothFollow& follow = cameras().m_SmoothFollow;
    // The test names the followed unit and the fixed coordinate itself, so the result does not
    // depend on how the battle picks its front line.
    follow.targetHeron = knight;
    follow.fTargetX = 0.3f;
    const engine::Vector3 start = camera.worldPosition();
    for (int frame = 0; frame < 90; ++frame) {
        knight->SetLocalPosition({2 + frame * 0.05f, 0, 0});
        client.Step();
        const engine::Vector3 target = knight->gameObject().worldPosition();
        // The point has the unit's x, its y raised by flookatHeight, and fTargetX as its z. The
        // unit's own z plays no part: here it is 0 while the camera looks at 0.3.
        const engine::Vector3 lookAt{target.x, target.y + follow.flookatHeight, follow.fTargetX};
        ExpectNear(cameras().m_LookAt, lookAt);
        // A point the camera looks straight at falls on the middle of the viewport, 0.5 by 0.5. It
        // must do so in each frame while the unit moves on by 0.05.
        const engine::Vector3 seen = cameras().m_BattleCamera->WorldToViewportPoint(lookAt);
        ASSERT_NEAR(seen.x, 0.5f, 1e-3f) << frame;
        ASSERT_NEAR(seen.y, 0.5f, 1e-3f) << frame;
    }
    // It glides: it has come closer to the point it eases towards, without jumping there.
    const engine::Vector3 now = camera.worldPosition();
    // Both distances are measured to the final easing point, so they compare the camera's first
    // and last places and not the unit's progress. The second check rules out a camera that simply
    // jumps there.
    EXPECT_LT(engine::Vector3::Distance(now, follow.m_LerpPos), engine::Vector3::Distance(start, follow.m_LerpPos));
    EXPECT_GT(engine::Vector3::Distance(now, follow.m_LerpPos), 0.1f);
}

TEST_F(HeronTest, ACameraShakeFollowsTheBattleEffectOption) {
    OptionLine& line = *Main::m_OptionWindow->m_OptionLines[static_cast<std::size_t>(OptionTypeIndex::BattleEffect)];
    line.SetIntValue(1);
    // The two calls differ in nothing but the option, so the changed answer comes from it.
    EXPECT_TRUE(cameras().ShockCamera(0.2f));
    line.SetIntValue(0);
    EXPECT_FALSE(cameras().ShockCamera(0.2f));
}

}  // namespace
}  // namespace game::stagetest
