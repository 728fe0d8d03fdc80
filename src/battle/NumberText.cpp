/*
 * Writes signed whole numbers with thousands separators into a caller's string, and narrows
 * doubles to int without leaving its range.
 */
#include "battle/NumberText.h"

#include <algorithm>
#include <cmath>

namespace game {

void NumberText::SignedN0(std::string& _Out, char _Sign, double _Value) {
    _Out.clear();
    _Out.push_back(_Sign);
    double magnitude = std::fabs(_Value);
    if (!std::isfinite(magnitude)) magnitude = 0;
    // The cap keeps the cast below within range.
    magnitude = std::min(std::round(magnitude), 9.2e18);
    auto whole = static_cast<unsigned long long>(magnitude);
    char digits[32];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    // The digits were collected lowest first, so 1234567 gets its commas after indexes 6 and 3.
    for (int i = count - 1; i >= 0; --i) {
        _Out.push_back(digits[i]);
        if (i > 0 && i % 3 == 0) _Out.push_back(',');
    }
}

int NumberText::TruncateToInt(double _Value) {
    if (!std::isfinite(_Value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(_Value), -2147483648.0, 2147483647.0));
}

}  // namespace game
