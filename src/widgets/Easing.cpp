/*
 * Computes eased progress and translates between curves and their text names. Evaluate handles the
 * ends and passes only values strictly between 0 and 1 to Curve, whose formulas rely on that
 * range. FromName and Name read the same table, so a name returned for a listed curve leads back
 * to that curve.
 */
#include "widgets/Easing.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace widgets {

namespace {

constexpr double kPi = std::numbers::pi;

// Four parabolas of equal steepness with low points at 0, 0.75, 0.9375 and 0.984375. Because n1 is
// d1 squared, neighbouring pieces meet at 1. For t = 0.5 the second piece applies: t becomes about
// -0.04545, and 7.5625 * t * t + 0.75 gives 0.765625.
double OutBounce(double t) {
    constexpr double n1 = 7.5625;
    constexpr double d1 = 2.75;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5 / d1;
        return n1 * t * t + 0.75;
    }
    if (t < 2.5 / d1) {
        t -= 2.25 / d1;
        return n1 * t * t + 0.9375;
    }
    t -= 2.625 / d1;
    return n1 * t * t + 0.984375;
}

// In / Out / InOut of the power curve t^n.
double PowerIn(double t, int n) { return std::pow(t, n); }
double PowerOut(double t, int n) { return 1 - std::pow(1 - t, n); }
// Two mirrored halves that meet at 0.5. With n = 2, t = 0.25 gives 2 * 0.0625 = 0.125, and t =
// 0.75 gives 1 - 0.25 / 2 = 0.875.
double PowerInOut(double t, int n) {
    return t < 0.5 ? std::pow(2, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

double Curve(Ease ease, double t) {
    // c1 sets how far the back curves overshoot: OutBack peaks near 1.1 at about t = 0.58. c3 must
    // stay c1 + 1, since InBack ends at c3 - c1 = 1.
    constexpr double c1 = 1.70158;
    constexpr double c2 = c1 * 1.525;
    constexpr double c3 = c1 + 1;
    // Angular factors of the elastic waves: with t scaled by 10, c4 gives one swing per 0.3 of t;
    // with t scaled by 20, c5 gives one per 0.225.
    constexpr double c4 = 2 * kPi / 3;
    constexpr double c5 = 2 * kPi / 4.5;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return PowerIn(t, 2);
        case Ease::OutQuad: return PowerOut(t, 2);
        case Ease::InOutQuad: return PowerInOut(t, 2);
        case Ease::InCubic: return PowerIn(t, 3);
        case Ease::OutCubic: return PowerOut(t, 3);
        case Ease::InOutCubic: return PowerInOut(t, 3);
        case Ease::InQuart: return PowerIn(t, 4);
        case Ease::OutQuart: return PowerOut(t, 4);
        case Ease::InOutQuart: return PowerInOut(t, 4);
        case Ease::InQuint: return PowerIn(t, 5);
        case Ease::OutQuint: return PowerOut(t, 5);
        case Ease::InOutQuint: return PowerInOut(t, 5);
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        // The exponential curves miss their ends slightly: at t = 0 this gives 2^-10, about 0.001,
        // so the exact 0 and 1 come from Evaluate.
        case Ease::InExpo: return std::pow(2, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo: return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        // The circular curves take square roots that would be NaN for t outside 0..1.
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
        case Ease::InBack: return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack: return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
        case Ease::InOutBack:
            return t < 0.5 ? (std::pow(2 * t, 2) * ((c2 + 1) * 2 * t - c2)) / 2
                           : (std::pow(2 * t - 2, 2) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        case Ease::InElastic: return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * c4);
        // The 0.75 shift makes the sine -1 at t = 0, so the curve starts from 0.
        case Ease::OutElastic: return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * c4) + 1;
        case Ease::InOutElastic:
            return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * c5)) / 2
                           : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * c5)) / 2 + 1;
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enumerators, which is then treated as linear.
    return t;
}

struct NamedEase {
    std::string_view name;
    Ease ease;
};

// The size must equal the number of entries. A spare slot would hold an empty name with
// Ease::Linear, and FromName would then accept an empty string.
constexpr std::array<NamedEase, 31> kNames = {{
    {"linear", Ease::Linear},
    {"easeInQuad", Ease::InQuad}, {"easeOutQuad", Ease::OutQuad}, {"easeInOutQuad", Ease::InOutQuad},
    {"easeInCubic", Ease::InCubic}, {"easeOutCubic", Ease::OutCubic}, {"easeInOutCubic", Ease::InOutCubic},
    {"easeInQuart", Ease::InQuart}, {"easeOutQuart", Ease::OutQuart}, {"easeInOutQuart", Ease::InOutQuart},
    {"easeInQuint", Ease::InQuint}, {"easeOutQuint", Ease::OutQuint}, {"easeInOutQuint", Ease::InOutQuint},
    {"easeInSine", Ease::InSine}, {"easeOutSine", Ease::OutSine}, {"easeInOutSine", Ease::InOutSine},
    {"easeInExpo", Ease::InExpo}, {"easeOutExpo", Ease::OutExpo}, {"easeInOutExpo", Ease::InOutExpo},
    {"easeInCirc", Ease::InCirc}, {"easeOutCirc", Ease::OutCirc}, {"easeInOutCirc", Ease::InOutCirc},
    {"easeInBack", Ease::InBack}, {"easeOutBack", Ease::OutBack}, {"easeInOutBack", Ease::InOutBack},
    {"easeInElastic", Ease::InElastic}, {"easeOutElastic", Ease::OutElastic}, {"easeInOutElastic", Ease::InOutElastic},
    {"easeInBounce", Ease::InBounce}, {"easeOutBounce", Ease::OutBounce}, {"easeInOutBounce", Ease::InOutBounce},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // std::tolower is undefined for negative values other than EOF, hence the casts to unsigned
    // char.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // Written as a negated test because NaN fails every comparison; t <= 0 would let it through to
    // Curve.
    if (!(t > 0)) return 0;  // NaN included
    if (t >= 1) return 1;
    return static_cast<float>(Curve(ease, t));
}

std::optional<Ease> Easing::FromName(std::string_view name) {
    for (const auto& n : kNames)
        if (SameIgnoringCase(n.name, name)) return n.ease;
    return std::nullopt;
}

// The view points at a string literal, so it stays valid; an unlisted value gives "linear".
std::string_view Easing::Name(Ease ease) {
    for (const auto& n : kNames)
        if (n.ease == ease) return n.name;
    return "linear";
}

}  // namespace widgets
