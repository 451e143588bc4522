#pragma once

#include "platform/core/RandomState.h"

#include <cstdint>

namespace Brasswick::Engine {

// xoshiro128** (Blackman and Vigna), seeded through splitmix64. Written out here rather than
// taken from <random> so a seed gives the same sequence with every compiler and library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0) { Seed(seed); }

    // splitmix64 from the seed gives two 64-bit words; their low and high halves, in that
    // order, are the four state words.
    void Seed(std::uint32_t seed);
    std::uint32_t Next();

    const RandomState& GetState() const { return state; }
    // The all-zero state is the one xoshiro cannot leave; it is replaced by the state of seed 0.
    void SetState(const RandomState& newState);

private:
    RandomState state;
};

} // namespace Brasswick::Engine
