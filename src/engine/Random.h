#pragma once
// A seedable random stream (Mersenne Twister).  The runtime keeps two: one for the
// game logic and one for presentation, so that a battle's outcome does not depend
// on how many models blink.  The mapping of raw draws to ranges is fixed here, so
// a seed gives the same sequence on every platform.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(unsigned seed = 1) : m_engine(seed) {}

    void Seed(unsigned seed) { m_engine.seed(seed); }

    // An integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A real in [min, maxInclusive].
    float Range(float min, float maxInclusive);
    // A real in [0, 1].
    float Value();

    std::mt19937& engine() { return m_engine; }

private:
    std::mt19937 m_engine;
};

}  // namespace engine
