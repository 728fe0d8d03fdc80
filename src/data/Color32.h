#pragma once
// A colour of four bytes, as the tables write it ("r,g,b").

#include <cstdint>

namespace game {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace game
