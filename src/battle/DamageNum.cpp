/*
 * Fills a pooled damage number from one hit, then moves and fades it by its own age. initialize
 * picks size, pictures, text and colour from the critical grade and from the two sides, and sets
 * alpha to 1, which lets Step work again. Step ends by clearing m_Enable, and that makes the
 * number free for reuse.
 */
#include "battle/DamageNum.h"

#include <algorithm>
#include <cmath>

#include "battle/Heron.h"
#include "battle/NumberText.h"

namespace game {

namespace {

constexpr float kLaneHeight = 25;
constexpr float kSideOffset = 25;

// Fast at first, then slowing: half of the rise time already gives 1 - 0.5^4 = 0.9375 of the
// height.
float EaseOutQuart(float t) { return 1 - std::pow(1 - t, 4.0f); }

}  // namespace

void DamageNum::initialize(const AttackData& _Data, Heron& _Heron) {
    m_SortingOrder = NumberText::TruncateToInt(_Data.m_fAttackStr / 10);
    m_pAttackData = _Data;
    const engine::Vector3 bar = _Heron.HPBarPosition();
    const int lane = _Heron.GetEmptyDamageSpaceIndex();
    // A hit without a master counts as not opposite, so it is shown with a plus sign like one from
    // the own side.
    const bool opposite = _Data.m_MasterHeron && _Data.m_MasterHeron->m_isAlly != _Heron.m_isAlly;
    m_CriticalImage = false;
    m_OverhitImage = false;
    if (_Data.m_isCritical == 2) {
        m_FontSize = 60;
        if (opposite) m_OverhitImage = true;
    } else if (_Data.m_isCritical == 1) {
        m_FontSize = 40;
        if (opposite) m_CriticalImage = true;
    } else {
        m_FontSize = 20;
    }
    const float amount = _Data.m_fAttackStr;
    float startX = bar.x;
    if (_Heron.m_isAlly) {
        startX -= kSideOffset;
        if (opposite) {
            m_Color = Color32{255, 0, 0, 255};
            if (amount == 0) {
                m_DamageLabel = "GUARD";
                // Replaces the size chosen from the critical grade above; the enemy side's "Guard"
                // keeps that size.
                m_FontSize = 40;
                m_Color = Color32{129, 228, 255, 255};
            } else {
                NumberText::SignedN0(m_DamageLabel, '-', amount);
            }
        } else {
            m_Color = Color32{0, 255, 100, 255};
            NumberText::SignedN0(m_DamageLabel, '+', amount);
        }
    } else {
        startX += kSideOffset;
        if (opposite) {
            m_Color = Color32{255, 255, 255, 255};
            if (amount == 0) m_DamageLabel = "Guard";
            else NumberText::SignedN0(m_DamageLabel, '-', amount);
        } else {
            m_Color = Color32{0, 255, 255, 255};
            NumberText::SignedN0(m_DamageLabel, '+', amount);
        }
    }
    m_Alpha = 1;
    m_LocalPosition = engine::Vector3{startX, 0, bar.z};
    // Lanes stack upward: with the bar at y 100, lane 2 ends at 150.
    m_TargetHeight = bar.y + kLaneHeight * static_cast<float>(lane);
    m_Age = 0;
}

void DamageNum::Step(float _DeltaTime) {
    if (m_Alpha <= 0) return;
    m_Age += _DeltaTime;
    m_LocalPosition.y = m_TargetHeight * EaseOutQuart(std::min(1.0f, m_Age / kRiseSeconds));
    if (m_Age < kFadeDelaySeconds) return;
    // At age 1.125 alpha is 1 - 0.125 / 0.25 = 0.5.
    m_Alpha = std::max(0.0f, 1 - (m_Age - kFadeDelaySeconds) / kFadeSeconds);
    if (m_Alpha <= 0) m_Enable = false;
}

}  // namespace game
