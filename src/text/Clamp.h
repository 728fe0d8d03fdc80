#pragma once
// Checked conversions of numbers that came from outside (server answers,
// tables) into the ranges the game computes in.  A value beyond the target
// range becomes its nearest limit; a value that is no number (NaN) becomes
// the fallback.  Never undefined behaviour, whatever the input.

#include <cstdint>

namespace text {

int ClampToInt(double value, int notANumber = 0);
int ClampToInt(std::int64_t value);
// value + change, stopped at the ends of the int range: a count or level
// that an answer set, raised or lowered.
int AddClamped(int value, std::int64_t change);

}  // namespace text
