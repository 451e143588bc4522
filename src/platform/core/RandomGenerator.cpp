/*
 * Expands a 32-bit seed into four state words and steps them in place, once per raw value.
 * Restoring a saved state therefore continues with exactly the values that would have followed it.
 */
#include "platform/core/RandomGenerator.h"

namespace Brasswick::Engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x)
{
    x += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t RotateLeft(std::uint32_t value, int bits)
{
    // bits must lie in 1 to 31; 0 would shift right by the full 32 bits, which C++ leaves
    // undefined.
    return (value << bits) | (value >> (32 - bits));
}

} // namespace

void RandomGenerator::Seed(std::uint32_t seed)
{
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    state.words = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
                   static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
}

std::uint32_t RandomGenerator::Next()
{
    auto& s = state.words;
    const std::uint32_t result = RotateLeft(s[1] * 5u, 7) * 9u;
    const std::uint32_t t = s[1] << 9;
    // Each xor reads words already changed above it, so reordering these lines changes the
    // sequence.
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

void RandomGenerator::SetState(const RandomState& newState)
{
    if (newState == RandomState{}) {
        Seed(0);
        return;
    }
    state = newState;
}

} // namespace Brasswick::Engine
