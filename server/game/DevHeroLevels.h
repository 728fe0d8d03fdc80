#pragma once
// The figures of the sample level table that the default game's hero rules
// use (the client reads the same rows from its tables): per star grade 1..7,
// the next-level experience of level grade x 10 - 9 and the minimum
// experience of the grade's cap level grade x 10 + 40.

#include <array>

namespace devserver {

struct DevHeroLevels {
    static constexpr std::array<int, 7> kFeedNeedExp{29, 219, 621, 1235, 2060, 3096, 4345};
    static constexpr std::array<int, 7> kCapMinExp{51577, 86756, 135158, 198900, 280095, 380861, 503307};
    static constexpr int kLevel100MinExp = 380861;
    static constexpr int kLevel101MinExp = 392095;

    // 0 for a grade outside 1..7.
    static int FeedNeedExp(int grade) { return grade >= 1 && grade <= 7 ? kFeedNeedExp[grade - 1] : 0; }
    static int CapMinExp(int grade) { return grade >= 1 && grade <= 7 ? kCapMinExp[grade - 1] : 99999999; }
    static bool AtCap(int exp, int grade) { return exp >= CapMinExp(grade); }
    static bool AtLevel100(int exp) { return exp >= kLevel100MinExp && exp < kLevel101MinExp; }
};

}  // namespace devserver
