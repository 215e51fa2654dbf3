#pragma once

#include "common/ports.h"

#include <random>

namespace grelk {

// The play generator: Mersenne Twister, yielding floats in [0, 1).
class RandomGenerator final : public Random {
public:
    void Seed(unsigned seed) override { engine.seed(seed); }
    // 24 random bits scaled by 2^-24: every value is exact in a float and below 1.
    float Next() override { return static_cast<float>(engine() >> 8) * 0x1.0p-24f; }

private:
    std::mt19937 engine;
};

// Seconds since local midnight, the seed of a new run.
unsigned SecondsSinceMidnight();

} // namespace grelk
