#pragma once

#include <cstdint>

namespace Brasswick::Engine {

// Where the shared random generator takes its raw bits from. Tests install their own to pin
// the exact number and order of draws a piece of game code makes.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // A uniformly distributed 32-bit value.
    virtual std::uint32_t NextUInt32() = 0;
};

} // namespace Brasswick::Engine
