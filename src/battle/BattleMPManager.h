#pragma once
// The MP pools of the battle groups (registered as Main::m_BattleMPManager):
// the four heroes of a group share one pool.  Every pool starts full at battle
// start (Reset), recharges by its group's recovery runes while the battle
// screen is shown, and changes only through AddMP, clamped to [0, maximum].
// Arrays by battle group slot.

#include <array>
#include <string>

#include "engine/Component.h"

namespace game {

class BattleMPManager : public engine::Component {
public:
    static constexpr int kGroupSlots = 30;

    std::array<float, kGroupSlots> m_CurMP{};
    std::array<float, kGroupSlots> m_MaxMP{};
    std::array<float, kGroupSlots> m_TimeChargeMPValue{};
    // The player's gauge as last drawn: fill and label "{cur}/{max}".
    float m_MPGaugeValue = 0;
    std::string m_MPGaugeText;

    BattleMPManager() { m_MPGaugeText.reserve(24); }

    void Reset();
    void AddMP(bool _isAlly, int _Group, float _Amount);
    bool isMpEnough(bool _isAlly, int _Group, float _Need) const;
    float GetMyMPPercent() const;
    void UpdateMPBar();
    // The time charge of the groups below the group counts.
    void ChargeMP(float _DeltaTime);

    void Update() override;
};

}  // namespace game
