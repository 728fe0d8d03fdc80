#pragma once
// The clan azit battle's result page (see ConquestResultWindow).

#include "raids/ConquestResultInfo.h"
#include "raids/ConquestResultWindow.h"

namespace game {

class AzitResultWindow : public ConquestResultPage<AzitResultInfo, &ConquestWarConfig::ClanAzit, 6500, false> {};

}  // namespace game
