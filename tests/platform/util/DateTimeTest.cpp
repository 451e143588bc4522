/*
 * Checks dates and time spans down to the millisecond: parts, format patterns, ISO text both ways,
 * arithmetic and ordering. Bad text makes TryParse return false, while the constructor throws on
 * an impossible date. The last test reads the real clock, so it needs a machine set to 2020 or
 * later.
 */
#include "platform/util/DateTime.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Brasswick::Engine::DateTime;
using Brasswick::Engine::TimeSpan;

TEST(DateTime, ComponentsAndFormatTokens)
{
    // One-digit parts tell padded tokens from plain ones (07 or 7), and 14 hours tells HH from h,
    // which gives 2.
    const DateTime t(2025, 3, 7, 14, 5, 9, 42);
    EXPECT_EQ(t.Year(), 2025);
    EXPECT_EQ(t.Month(), 3);
    EXPECT_EQ(t.Day(), 7);
    EXPECT_EQ(t.Hour(), 14);
    EXPECT_EQ(t.Minute(), 5);
    EXPECT_EQ(t.Second(), 9);
    EXPECT_EQ(t.Millisecond(), 42);

    struct Case {
        const char* pattern;
        const char* expected;
    };
    // Text in quotes and a character after a backslash are copied as they stand, so the quoted h
    // is no hour. The token ff keeps the first two digits of 042.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss.fff", "2025-03-07 14:05:09.042"},
        {"d-M-yyyy - HH:mm", "7-3-2025 - 14:05"},
        {"dd/MM/yy", "07/03/25"},
        {"h:mm tt", "2:05 PM"},
        {"H'h'mm", "14h05"},
        {"'Day' d", "Day 7"},
        {"\\y yyyy", "y 2025"},
        {"ss.ff", "09.04"},
        {"[HH] ,;", "[14] ,;"},
    };
    for (const Case& c : cases) EXPECT_EQ(t.Format(c.pattern), c.expected) << c.pattern;
}

TEST(DateTime, IsoRoundTripAndParseTable)
{
    const DateTime t(1999, 12, 31, 23, 59, 59, 999);
    EXPECT_EQ(t.ToIsoString(), "1999-12-31T23:59:59.999");
    DateTime back;
    ASSERT_TRUE(DateTime::TryParse(t.ToIsoString(), back));
    EXPECT_EQ(back, t);

    struct Case {
        const char* text;
        bool ok;
    };
    // The milliseconds may be missing altogether, but if present they need three digits.
    const Case cases[] = {
        {"2024-02-29T00:00:00.000", true},
        {"2024-02-29T00:00:00", true},
        {"0001-01-01T00:00:00.000", true},
        {"9999-12-31T23:59:59.999", true},
        {"2023-02-29T00:00:00.000", false},  // not a leap year
        {"2024-13-01T00:00:00.000", false},
        {"2024-01-01T24:00:00.000", false},
        {"2024-01-01 10:00:00.000", false},
        {"2024-01-01T10:00:00.00", false},
        {"2024-01-01T10:00:00.000Z", false},
        {"24-01-01T10:00:00", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // No accepted case holds this date, so a failed parse that wrote to its output would show.
        DateTime parsed(2000, 1, 1);
        EXPECT_EQ(DateTime::TryParse(c.text, parsed), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_EQ(parsed, DateTime(2000, 1, 1)) << c.text;
        }
    }
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, DifferencesAreExactAcrossCalendarBoundaries)
{
    const DateTime before(2023, 12, 31, 23, 45, 0, 0);
    const DateTime after(2024, 3, 1, 1, 15, 30, 250);  // over a new year and 29 February
    // 31 days lead to 31 January and 29 more to 29 February, both at 23:45, which makes 60. The
    // rest is 1 h 30 min 30.25 s, or 5430.25 s.
    const TimeSpan span = after - before;
    EXPECT_EQ(span.Days(), 60);
    EXPECT_EQ(span.Hours(), 1);
    EXPECT_EQ(span.Minutes(), 30);
    EXPECT_EQ(span.Seconds(), 30);
    EXPECT_EQ(span.Milliseconds(), 250);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 60 * 86400.0 + 5430.25);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), span.TotalSeconds() / 60.0);
    EXPECT_DOUBLE_EQ(span.TotalHours(), span.TotalSeconds() / 3600.0);
    EXPECT_DOUBLE_EQ(span.TotalDays(), span.TotalSeconds() / 86400.0);
    EXPECT_EQ(before + span, after);

    // Each part is cut toward zero and keeps the sign: -60 days and -1 hour, not -61 days and 22
    // hours.
    const TimeSpan back = before - after;
    EXPECT_EQ(back.Days(), -60);
    EXPECT_EQ(back.Hours(), -1);
    EXPECT_LT(back, TimeSpan());

    // The autosave rule compares whole seconds: 900 s apart passes, 899.999 s does not.
    const DateTime last(2024, 6, 1, 12, 0, 0, 0);
    EXPECT_GE((last + TimeSpan::FromSeconds(900)) - last, TimeSpan::FromSeconds(900));
    EXPECT_LT((last + TimeSpan(899999)) - last, TimeSpan::FromSeconds(900));
}

TEST(DateTime, OrderingAndLimits)
{
    EXPECT_LT(DateTime::MinValue(), DateTime(1, 1, 1, 0, 0, 0, 1));
    EXPECT_EQ(DateTime(), DateTime::MinValue());
    EXPECT_GT(DateTime(2024, 1, 1), DateTime(2023, 12, 31, 23, 59, 59, 999));
    EXPECT_EQ(DateTime::MinValue() - TimeSpan(1), DateTime::MinValue()) << "clamped, never below year 1";
    const DateTime now = DateTime::Now();
    EXPECT_GE(now.Year(), 2020);
    DateTime parsed;
    // The values can only be equal if Now() holds nothing finer than the three decimals of the ISO
    // text.
    ASSERT_TRUE(DateTime::TryParse(now.ToIsoString(), parsed));
    EXPECT_EQ(parsed, now);
}
