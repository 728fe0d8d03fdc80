#pragma once
// One pooled damage number: it rises from the struck unit's HP bar in its lane
// for 0.25 s, holds, and fades out 1 s after it started (0.25 s); then it is
// free again.  Headless it is its text, size, colour, pictures, position and
// alpha.

#include <string>

#include "battle/AttackData.h"
#include "data/Color32.h"
#include "engine/Math.h"

namespace game {

class Heron;

class DamageNum {
public:
    static constexpr float kRiseSeconds = 0.25f;
    static constexpr float kFadeDelaySeconds = 1.0f;
    static constexpr float kFadeSeconds = 0.25f;

    DamageNum() { m_DamageLabel.reserve(24); }

    bool m_Enable = false;
    float m_Alpha = 0;
    int m_SortingOrder = 0;
    std::string m_DamageLabel;
    int m_FontSize = 20;
    Color32 m_Color{255, 255, 255, 255};
    bool m_CriticalImage = false;
    bool m_OverhitImage = false;
    AttackData m_pAttackData;
    engine::Vector3 m_LocalPosition;
    float m_TargetHeight = 0;
    float m_Age = 0;

    void initialize(const AttackData& _Data, Heron& _Heron);
    void Step(float _DeltaTime);
    void Enable() { m_Enable = true; }
    void Disable() { m_Enable = false; }
};

}  // namespace game
