#pragma once

#include <array>
#include <cstdint>

namespace Brasswick::Engine {

// The full state of the built-in generator (xoshiro128**), so a mission can store it and put
// it back later to continue the same sequence.
struct RandomState {
    std::array<std::uint32_t, 4> words{};

    bool operator==(const RandomState&) const = default;
};

} // namespace Brasswick::Engine
