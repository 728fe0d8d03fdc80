#pragma once
// The union raid's result page (see ConquestResultWindow).

#include "raids/ConquestResultInfo.h"
#include "raids/ConquestResultWindow.h"

namespace game {

class UnionRaidResultWindow
    : public ConquestResultPage<UnionRaidResultInfo, &ConquestWarConfig::UnionRaid, 16900, false> {};

}  // namespace game
