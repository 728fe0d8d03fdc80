// Damage numbers: lanes, colours, the guard texts, the thousands separators,
// and the pool; the number text matches the shared formatter.

#include <gtest/gtest.h>

#include "BattleUnitScene.h"
#include "battle/DamageNumManager.h"
#include "battle/NumberText.h"
#include "text/Format.h"

#include <limits>

namespace game::battletest {
namespace {

TEST(NumberTextTest, WritesWhatTheSharedFormatterWrites) {
    const double values[] = {0, 0.4, 0.5, 1.5, 2.5, 999, 999.5, 1000, 12345.49, 1234567, 2147483647.0, -1234.5};
    // One string serves all the calls, so SignedN0 has to replace its content and not append.
    std::string out;
    for (double v : values) {
        NumberText::SignedN0(out, '-', v);
        // The caller picks the sign and the number's own is dropped: -1234.5 with '-' gives a
        // single minus, and 0 gives -0.
        EXPECT_EQ(out, "-" + text::Format("{0:N0}", v < 0 ? -v : v)) << v;
    }
    // Infinity has no digits to write, so it comes out as 0 behind the sign.
    NumberText::SignedN0(out, '+', std::numeric_limits<double>::infinity());
    EXPECT_EQ(out, "+0");
}

// One hit and the number it must show. The two sides decide the sign: the same side is a heal with
// a plus, opposite sides a hit with a minus, and a hit of 0 shows a guard text instead.
struct NumberCase {
    const char* name;
    bool victimAlly, attackerAlly;
    float amount;
    int critical;
    const char* text;
    Color32 colour;
    int fontSize;
    bool criticalImage, overhitImage;
};

TEST(DamageNumTest, SideColourTextAndSizeByHit) {
    // Critical 0, 1 and 2 give sizes 20, 40 and 60, except that an ally's guard is 40 at critical
    // 0. The amount 1234.5 rounds up to 1,235. A heal with critical 1 is enlarged but gets no
    // critical image.
    const NumberCase cases[] = {
        {"ally hit", true, false, 1234.5f, 0, "-1,235", {255, 0, 0, 255}, 20, false, false},
        {"ally guard", true, false, 0, 0, "GUARD", {129, 228, 255, 255}, 40, false, false},
        {"ally healed", true, true, 40, 1, "+40", {0, 255, 100, 255}, 40, false, false},
        {"enemy hit, critical", false, true, 250, 1, "-250", {255, 255, 255, 255}, 40, true, false},
        {"enemy guard", false, true, 0, 2, "Guard", {255, 255, 255, 255}, 60, false, true},
        {"enemy healed", false, false, 7, 0, "+7", {0, 255, 255, 255}, 20, false, false},
    };
    for (const NumberCase& c : cases) {
        BattleUnitScene scene;
        Heron* attacker = scene.Unit(BattleUnitScene::kKnight, c.attackerAlly, 0, 0);
        Heron* victim = scene.Unit(BattleUnitScene::kKnight, c.victimAlly, 0, 1);
        AttackData hit;
        hit.m_MasterHeron = attacker;
        hit.m_fAttackStr = c.amount;
        hit.m_isCritical = c.critical;
        const DamageNum* number = scene.kernel->m_DamageNumManager->CreateDamageNum(hit, *victim);
        EXPECT_EQ(number->m_DamageLabel, c.text) << c.name;
        EXPECT_EQ(number->m_Color.r, c.colour.r) << c.name;
        EXPECT_EQ(number->m_Color.g, c.colour.g) << c.name;
        EXPECT_EQ(number->m_Color.b, c.colour.b) << c.name;
        EXPECT_EQ(number->m_FontSize, c.fontSize) << c.name;
        EXPECT_EQ(number->m_CriticalImage, c.criticalImage) << c.name;
        EXPECT_EQ(number->m_OverhitImage, c.overhitImage) << c.name;
        // The offset follows the victim's side, not the attacker's: an ally hit by an enemy and an
        // ally healed by an ally both go left.
        EXPECT_EQ(number->m_LocalPosition.x, c.victimAlly ? -25 : 25) << c.name;
    }
}

TEST(DamageNumTest, ANumberStartsBesideItsOwnUnitsHPBar) {
    BattleUnitScene scene;
    Heron* knight = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
    Heron* monster = scene.Unit(BattleUnitScene::kMonster, false, 0, 1);
    // The roots stand apart in x and y, so a number that started from the wrong unit's bar would
    // fail the checks.
    knight->m_HPBarRoot->transform().localPosition = engine::Vector3{-200, 90, 0};
    monster->m_HPBarRoot->transform().localPosition = engine::Vector3{150, 70, 0};
    AttackData hit;
    hit.m_fAttackStr = 10;
    DamageNumManager& numbers = *scene.kernel->m_DamageNumManager;
    // The same hit is used twice, so its master must be switched to the other side before each
    // call.
    hit.m_MasterHeron = monster;
    const DamageNum* onKnight = numbers.CreateDamageNum(hit, *knight);
    hit.m_MasterHeron = knight;
    const DamageNum* onMonster = numbers.CreateDamageNum(hit, *monster);
    // The side offset adds to the root's own x: -225 for the knight and 175 for the monster.
    EXPECT_FLOAT_EQ(onKnight->m_LocalPosition.x, -200 - 25);
    EXPECT_FLOAT_EQ(onMonster->m_LocalPosition.x, 150 + 25);
    // Both rise from 0 to their own bar, which stands its height above the root.
    EXPECT_FLOAT_EQ(onKnight->m_TargetHeight, 90 + knight->m_HPBarHeight);
    EXPECT_FLOAT_EQ(onMonster->m_TargetHeight, 70 + monster->m_HPBarHeight);
}

TEST(DamageNumTest, TwentyLanesThenLaneZeroAndThePoolSettlesAtTheMostAliveAtOnce) {
    BattleUnitScene scene;
    Heron* attacker = scene.Unit(BattleUnitScene::kMonster, false, 0, 0);
    Heron* victim = scene.Unit(BattleUnitScene::kKnight, true, 0, 1);
    // A fixed height lets the lanes be worked out by hand: they are 25 apart, so lane 19 stands at
    // 60 + 475 = 535.
    victim->m_HPBarHeight = 60;
    attacker->SetState(HeronState::None);  // only these numbers
    victim->SetState(HeronState::None);
    AttackData hit;
    hit.m_MasterHeron = attacker;
    hit.m_fAttackStr = 10;
    DamageNumManager& numbers = *scene.kernel->m_DamageNumManager;
    // These pointers are read after more numbers are made and after 40 frames, so the pool must
    // not move its entries as it grows.
    std::vector<const DamageNum*> shown;
    // One more than the twenty lanes, so that the last number has to share one.
    for (int i = 0; i < 21; ++i) shown.push_back(numbers.CreateDamageNum(hit, *victim));
    EXPECT_FLOAT_EQ(shown[19]->m_TargetHeight, 60 + 25 * 19);
    EXPECT_FLOAT_EQ(shown[20]->m_TargetHeight, 60);  // all twenty lanes busy: lane 0 again
    EXPECT_EQ(numbers.m_DamageNumList.size(), 21u);
    for (int frame = 0; frame < 40; ++frame) {  // 1.33 s: every number has faded
        scene.clock.Advance(1.0 / 30);
        scene.runtime.Step();
    }
    // A faded number is switched off but stays in the list, which is what lets the next 21 reuse
    // it.
    for (const DamageNum* number : shown) EXPECT_FALSE(number->m_Enable);
    for (int i = 0; i < 21; ++i) numbers.CreateDamageNum(hit, *victim);
    EXPECT_EQ(numbers.m_DamageNumList.size(), 21u);  // reused, not grown
}

}  // namespace
}  // namespace game::battletest
