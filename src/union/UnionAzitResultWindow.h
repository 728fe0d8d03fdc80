#pragma once
// The union azit battle's result page (see ConquestResultWindow), with the view button.

#include "raids/ConquestResultInfo.h"
#include "raids/ConquestResultWindow.h"

namespace game {

class UnionAzitResultWindow
    : public ConquestResultPage<UnionAzitResultInfo, &ConquestWarConfig::UnionAzit, 16500, true> {};

}  // namespace game
