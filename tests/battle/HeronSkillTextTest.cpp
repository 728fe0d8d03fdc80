// The skill banner over a unit: its text and gradient by the skill row, and
// its life in time: at zero height at once, full height after 0.1 s
// (quartic ease-in), the fade from 1 s after the start over 0.25 s (sine
// ease-in), switched off at its end.

#include <gtest/gtest.h>

#include <algorithm>

#include "BattleUnitScene.h"
#include "data/ItemRows.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"

namespace game::battletest {
namespace {

class HeronSkillTextTest : public ::testing::Test {
protected:
    // Steps of 0.05 s at most (the runtime caps a longer frame).
    void Advance(double seconds) {
        while (seconds > 1e-9) {
            const double step = std::min(seconds, 0.05);
            scene.clock.Advance(step);
            scene.runtime.Step();
            seconds -= step;
        }
    }
    float Height() const { return unit->m_SkillTextPanel->gameObject().transform().localScale.y; }
    float Alpha() const { return unit->m_SkillTextPanel->alpha(); }
    bool Shown() const { return unit->m_SkillTextPanel->gameObject().activeInHierarchy(); }

    SkillTable Row(Color32 top, Color32 bottom) {
        SkillTable row = *scene.tables.Find_SKT_Table(BattleUnitScene::kBlow);
        row.m_SkillName = {"강타", "Smash", "", ""};
        row.m_SkillTextGradientTopColor = top;
        row.m_SkillTextGradientBottomColor = bottom;
        return row;
    }

    BattleUnitScene scene;
    Heron* unit = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
};

TEST_F(HeronSkillTextTest, GrowsInATenthFadesFromOneSecondAndSwitchesOff) {
    ASSERT_FALSE(Shown());
    unit->ShowSkillText(Row({255, 0, 0, 255}, {0, 0, 255, 255}));
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FLOAT_EQ(Height(), 0);
    EXPECT_FLOAT_EQ(unit->m_SkillTextPanel->gameObject().transform().localScale.x, 1);

    Advance(0.05);
    EXPECT_NEAR(Height(), 0.0625f, 1e-4);  // half the time, a sixteenth of the height
    Advance(0.05);
    EXPECT_NEAR(Height(), 1, 1e-4);
    Advance(0.85);  // 0.95 s
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_TRUE(Shown());
    Advance(0.175);  // 1.125 s: half the fade
    EXPECT_NEAR(Alpha(), 0.70711f, 1e-3);
    EXPECT_TRUE(Shown());
    Advance(0.15);  // 1.275 s
    EXPECT_FALSE(Shown());
}

TEST_F(HeronSkillTextTest, TextAndGradientByTheRowAndAMonstersWarning) {
    // No player data: the first language column.
    unit->ShowSkillText(Row({255, 0, 0, 255}, {0, 0, 255, 128}));
    const widgets::Label& label = *unit->m_SkillTextLabel;
    EXPECT_EQ(label.text(), "강타");
    EXPECT_TRUE(label.applyGradient());
    EXPECT_EQ(label.gradientTop(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(label.gradientBottom(), (engine::Color{0, 0, 1, 128 / 255.0f}));

    Heron* boss = scene.Unit(BattleUnitScene::kBoss, false, 0, 1);
    boss->ShowSkillText(Row({0, 255, 0, 255}, {0, 0, 0, 255}));
    EXPECT_EQ(boss->m_SkillTextLabel->text(), "WARNING!!");
    EXPECT_TRUE(boss->m_SkillTextPanel->gameObject().activeInHierarchy());
}

TEST_F(HeronSkillTextTest, ATopColourWithoutAlphaShowsNoBanner) {
    unit->ShowSkillText(Row({255, 0, 0, 0}, {0, 0, 255, 255}));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(unit->m_SkillTextLabel->text(), "");
}

TEST_F(HeronSkillTextTest, ANewSkillRestartsTheBannerAndAReusedUnitShowsNone) {
    unit->ShowSkillText(Row({255, 0, 0, 255}, {0, 0, 255, 255}));
    Advance(0.9);
    unit->ShowSkillText(Row({255, 0, 0, 255}, {0, 0, 255, 255}));
    EXPECT_FLOAT_EQ(Height(), 0);
    Advance(0.9);  // 1.8 s after the first: the first fade would be over
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 1);

    unit->Disable();
    unit->gameObject().SetActive(true);
    unit->Enable();
    EXPECT_FLOAT_EQ(Alpha(), 0);
    Advance(1.0);
    EXPECT_FLOAT_EQ(Alpha(), 0) << "no fade of the last use runs on";
}

}  // namespace
}  // namespace game::battletest
