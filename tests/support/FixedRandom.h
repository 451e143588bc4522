#pragma once

#include "platform/core/IRandomSource.h"

#include <cstdint>

// Hands the shared generator the same raw value every time, so a draw answers a chosen point
// of its range; counts the values handed out.
class FixedRandom : public Brasswick::Engine::IRandomSource {
public:
    explicit FixedRandom(std::uint32_t value) : value(value) {}
    std::uint32_t NextUInt32() override
    {
        ++draws;
        return value;
    }
    std::uint32_t value;
    int draws = 0;
};
