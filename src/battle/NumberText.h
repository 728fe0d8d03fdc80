#pragma once
// Numbers written into a reused string, the way text::Format writes "{0:N0}"
// (rounded half away from zero, ',' between thousands), without allocating
// once the string has room: the battle writes one per hit.

#include <string>

namespace game {

class NumberText {
public:
    NumberText() = delete;

    // sign followed by "{0:N0}" of the value's magnitude.
    static void SignedN0(std::string& _Out, char _Sign, double _Value);
    // The value truncated towards zero, within the int range; 0 for NaN.
    static int TruncateToInt(double _Value);
};

}  // namespace game
