#pragma once

#include "common/ports.h"

#include <cstdint>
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

// Passes another generator's numbers on, remembering its seed and counting what was drawn
// since: a game's start is then known exactly, however far the run's generator has gone.
class CountedRandom final : public Random {
public:
    explicit CountedRandom(Random& given) : source(given) {}
    void Seed(unsigned value) override {
        seed = value;
        draws = 0;
        source.Seed(value);
    }
    float Next() override {
        ++draws;
        return source.Next();
    }
    unsigned SeedValue() const { return seed; }
    std::uint64_t Draws() const { return draws; }

private:
    Random& source;
    unsigned seed = 0;
    std::uint64_t draws = 0;
};

// Seconds since local midnight, the seed of a new run.
unsigned SecondsSinceMidnight();

} // namespace grelk
