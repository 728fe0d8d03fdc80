#pragma once
// A colour of four bytes, as the tables write it ("r,g,b").

#include <cstdint>

#include "engine/Math.h"

namespace game {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

// The colour in 0..1 channels.
constexpr engine::Color ToColor(const Color32& c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace game
