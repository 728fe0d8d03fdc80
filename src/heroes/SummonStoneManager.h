#pragma once
// The owned summon stone counts: part i of the ','-separated count text is
// the count of the stone row with index i.

#include <string_view>

#include "engine/Component.h"

namespace game {

class SummonStoneManager : public engine::Component {
public:
    // Applies the counts; a piece that is not a number applies nothing at all,
    // and rows the text does not reach keep their counts.
    bool LoadStatString(std::string_view _strState);
};

}  // namespace game
