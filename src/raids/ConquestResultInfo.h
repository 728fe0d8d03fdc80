#pragma once
// The records the conquest wars' result pages show (see ConquestResultWindow):
// the boss HP left of full on the player's side, the site attacked, whether
// the player's side took it, and the player's damage.  The site windows keep
// one each; no step of the game fills them.

#include <cstdint>

namespace game {

struct AzitResultInfo {
    std::int64_t iLeftHP = 0;
    std::int64_t iMaxHP = 0;
    std::int32_t iAttackAzitIndex = 0;
    std::int32_t iIsMyConqure = 0;
    std::int64_t iAttackPoint = 0;
};

// The union azit battle's record has the clan azit's fields.
using UnionAzitResultInfo = AzitResultInfo;

struct UnionRaidResultInfo {
    std::int64_t iLeftHP = 0;
    std::int64_t iMaxHP = 0;
    std::int32_t iAttackUnionRaidIndex = 0;
    std::int32_t iIsMyConqure = 0;
    std::int64_t iAttackPoint = 0;
};

}  // namespace game
