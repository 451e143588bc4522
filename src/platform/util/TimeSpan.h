#pragma once

#include <compare>
#include <cstdint>

namespace Brasswick::Engine {

// A signed duration with millisecond resolution; the difference of two DateTime values.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t milliseconds) : ms(milliseconds) {}
    static constexpr TimeSpan FromSeconds(std::int64_t seconds) { return TimeSpan(seconds * 1000); }

    constexpr std::int64_t TotalMilliseconds() const { return ms; }
    constexpr double TotalSeconds() const { return static_cast<double>(ms) / 1000.0; }
    constexpr double TotalMinutes() const { return static_cast<double>(ms) / 60000.0; }
    constexpr double TotalHours() const { return static_cast<double>(ms) / 3600000.0; }
    constexpr double TotalDays() const { return static_cast<double>(ms) / 86400000.0; }

    // Whole components; each carries the sign of the span (-1 h 30 min is Hours -1, Minutes -30).
    constexpr std::int64_t Days() const { return ms / 86400000; }
    constexpr int Hours() const { return static_cast<int>(ms / 3600000 % 24); }
    constexpr int Minutes() const { return static_cast<int>(ms / 60000 % 60); }
    constexpr int Seconds() const { return static_cast<int>(ms / 1000 % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ms % 1000); }

    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ms + b.ms); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ms - b.ms); }
    friend constexpr TimeSpan operator-(TimeSpan a) { return TimeSpan(-a.ms); }
    friend constexpr auto operator<=>(const TimeSpan&, const TimeSpan&) = default;

private:
    std::int64_t ms = 0;
};

} // namespace Brasswick::Engine
