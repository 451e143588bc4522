#pragma once

#include "platform/core/IRandomSource.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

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

// Hands out a script of draws, each written as the call the code should make and the answer it
// gets: a percentage (Range(0f, 100f)), or an integer range [min, maxExclusive). The raw value
// is worked out so that call answers exactly that (a percentage the generator cannot give
// exactly, such as 30 or 50, answers the nearest it can: write boundary cases with 0, 40, 60,
// 80 or 100); a draw past the end answers 0 and is
// counted in `extra`, so a test checks `Done()`. The source only sees raw values: a call of
// another kind still gets a value, but not the scripted one (an integer answer read as a
// percentage is near 0, a percentage read as a coin is 1).
class ScriptedRandom : public Brasswick::Engine::IRandomSource {
public:
    struct Draw {
        std::string kind;
        std::uint32_t raw = 0;
        std::string ToString() const { return kind; }
    };

    static Draw Percent(float answer)
    {
        constexpr std::uint32_t steps = (1u << 24) - 1;
        const auto guess = static_cast<std::int64_t>(std::llround(static_cast<double>(answer) / 100.0 * steps));
        std::uint32_t chosen = static_cast<std::uint32_t>(guess < 0 ? 0 : (guess > steps ? steps : guess));
        for (std::int64_t k = guess - 3; k <= guess + 3; ++k) {
            if (k < 0 || k > steps) continue;
            const float value = k == steps ? 100.0f
                                           : static_cast<float>(100.0 * static_cast<double>(k) / steps);
            if (value == answer) {
                chosen = static_cast<std::uint32_t>(k);
                break;
            }
        }
        return {"percent " + std::to_string(answer), (chosen << 8) | 1u};
    }
    static Draw Int(int min, int maxExclusive, int answer)
    {
        const auto span = static_cast<std::uint32_t>(maxExclusive - min);
        const std::uint32_t threshold = (0u - span) % span;
        std::uint32_t raw = static_cast<std::uint32_t>(answer - min);
        if (raw < threshold) raw += span;
        return {"range [" + std::to_string(min) + ", " + std::to_string(maxExclusive) + ") " + std::to_string(answer),
                raw};
    }
    // A coin: Range(0, 2).
    static Draw Coin(int side) { return Int(0, 2, side); }
    // A roll of an inclusive range: Range(min, max + 1).
    static Draw Roll(int min, int max, int answer) { return Int(min, max + 1, answer); }

    explicit ScriptedRandom(std::vector<Draw> script) : script(std::move(script)) {}

    std::uint32_t NextUInt32() override
    {
        if (next >= script.size()) {
            ++extra;
            return 0;
        }
        return script[next++].raw;
    }
    // Every scripted draw made and none beyond.
    bool Done() const { return next == script.size() && extra == 0; }
    std::string Report() const
    {
        return std::to_string(next) + " of " + std::to_string(script.size()) + " scripted draws made, " +
               std::to_string(extra) + " beyond";
    }

    std::vector<Draw> script;
    std::size_t next = 0;
    int extra = 0;
};
