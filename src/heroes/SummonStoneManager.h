#pragma once
// Placeholder of SummonStoneManager until the hero collection and growth feature
// is built: the summon-stone inventory that UserData adds to its own object.

#include <string>

#include "engine/Component.h"

namespace game {

class SummonStoneManager : public engine::Component {
public:
    // The summon-stone counts, keyed by stone index.
    void LoadStatString(const std::string& _strState);
};

}  // namespace game
