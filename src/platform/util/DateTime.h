#pragma once

#include "platform/util/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

// A local (wall-clock, zone-less) date and time from year 1 to 9999, kept as milliseconds
// since 0001-01-01 00:00:00 so that differences and comparisons are exact.
class DateTime {
public:
    // 0001-01-01 00:00:00.000, the smallest representable value.
    constexpr DateTime() = default;
    // Throws std::out_of_range for parts that do not name a real date and time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime Now();
    static constexpr DateTime MinValue() { return DateTime(); }
    static bool TryFromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTime& out);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / 3600000 % 24); }
    int Minute() const { return static_cast<int>(ticks / 60000 % 60); }
    int Second() const { return static_cast<int>(ticks / 1000 % 60); }
    int Millisecond() const { return static_cast<int>(ticks % 1000); }

    // Tokens: yyyy yy MM M dd d HH H hh h mm m ss s fff ff f tt; text in single quotes and a
    // character after a backslash are literal; anything else is copied as is.
    std::string Format(std::string_view pattern) const;
    // The round-trip form "yyyy-MM-ddTHH:mm:ss.fff".
    std::string ToIsoString() const;
    // Reads the round-trip form; the ".fff" part may be left out. On failure `out` is untouched.
    static bool TryParse(std::string_view text, DateTime& out);

    std::int64_t MillisecondsSinceEpoch() const { return ticks; }
    // Nothing is checked beyond the representable range (clamped).
    static DateTime FromMillisecondsSinceEpoch(std::int64_t milliseconds);

    friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return TimeSpan(a.ticks - b.ticks); }
    friend DateTime operator+(const DateTime& a, TimeSpan b) { return FromMillisecondsSinceEpoch(a.ticks + b.TotalMilliseconds()); }
    friend DateTime operator-(const DateTime& a, TimeSpan b) { return FromMillisecondsSinceEpoch(a.ticks - b.TotalMilliseconds()); }
    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    std::int64_t ticks = 0;
};

} // namespace Brasswick::Engine
