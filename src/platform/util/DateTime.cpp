/*
 * Converts between calendar parts, text and a single count of milliseconds since 0001-01-01 00:00.
 * Parts go in through TryFromParts, which the constructor, Now and TryParse all use, so the range
 * checks live in one place. Year, Month, Day and Format go the other way, dividing ticks by the
 * length of a day and turning the day number back into a date. The calendar arithmetic starts its
 * years on 1 March, which puts the leap day at the end of a year.
 */
#include "platform/util/DateTime.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace Brasswick::Engine {

namespace {

constexpr std::int64_t msPerDay = 86400000;

// Days from 0001-01-01 in the proleptic Gregorian calendar (civil-from-days arithmetic).
std::int64_t DaysFromCivil(int y, int m, int d)
{
    // January and February count as months 10 and 11 of the year before. For 2024-03-01 this gives
    // era 5, yoe 24, doy 0 and doe 24 * 365 + 6 = 8766, so the result is 5 * 146097 + 8766 - 306 =
    // 738945.
    y -= m <= 2;
    const std::int64_t era = y / 400;
    const std::int64_t yoe = y - era * 400;
    // With months numbered from March as 0, (153 * n + 2) / 5 is the number of days before month
    // n: 0, 31, 61, 92 and so on.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // 0 for 0001-01-01
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day)
{
    days += 306;
    const std::int64_t era = days / 146097;
    const std::int64_t doe = days - era * 146097;
    // The quotients take out leap days so that the last day of a leap year stays in its year. For
    // doe 146096, the last day of an era, this is 145999 / 365 = 399, where 146096 / 365 would
    // give 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp 0 is March; 10 and 11 are January and February, which belong to the next calendar year,
    // hence the one added to year below.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// The last millisecond of 9999-12-31: 3652059 days * 86400000 - 1 = 315537897599999.
const std::int64_t maxTicks = DaysFromCivil(10000, 1, 1) * msPerDay - 1;

// Pads but never cuts: 5 at width 2 gives 05, while 2024 at width 2 stays 2024, so two-digit years
// are reduced with % 100 by the caller.
void AppendNumber(std::string& out, long value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t count, int& value)
{
    if (pos + count > text.size()) return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // pos moves only when all digits were read; on failure value may hold a partial number.
    pos += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c)
{
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    if (!TryFromParts(year, month, day, hour, minute, second, millisecond, *this)) {
        throw std::out_of_range("DateTime: parts out of range");
    }
}

bool DateTime::TryFromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                            DateTime& out)
{
    // The month is tested before DaysInMonth uses it as a table index. out is written only after
    // all checks pass, so a refused date leaves it unchanged.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
    if (millisecond < 0 || millisecond > 999) return false;
    out.ticks = DaysFromCivil(year, month, day) * msPerDay + hour * 3600000ll + minute * 60000ll + second * 1000ll +
                millisecond;
    return true;
}

DateTime DateTime::Now()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    DateTime result;
    // tm_year counts from 1900 and tm_mon from 0. tm_sec can be 60 in a leap second, which
    // TryFromParts would refuse, leaving result at its default; it is held at 59 instead.
    TryFromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                 std::min(local.tm_sec, 59), static_cast<int>(ms < 0 ? 0 : ms), result);
    return result;
}

DateTime DateTime::FromMillisecondsSinceEpoch(std::int64_t milliseconds)
{
    DateTime result;
    // Counts from the same origin as ticks, 0001-01-01; values outside the range become the
    // nearest end rather than an error.
    result.ticks = std::clamp<std::int64_t>(milliseconds, 0, maxTicks);
    return result;
}

int DateTime::Year() const
{
    int y, m, d;
    CivilFromDays(ticks / msPerDay, y, m, d);
    return y;
}

int DateTime::Month() const
{
    int y, m, d;
    CivilFromDays(ticks / msPerDay, y, m, d);
    return m;
}

int DateTime::Day() const
{
    int y, m, d;
    CivilFromDays(ticks / msPerDay, y, m, d);
    return d;
}

std::string DateTime::Format(std::string_view pattern) const
{
    int year, month, day;
    CivilFromDays(ticks / msPerDay, year, month, day);
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        switch (c) {
        case 'y':
            if (run >= 4) AppendNumber(out, year, static_cast<int>(run));
            else if (run == 2) AppendNumber(out, year % 100, 2);
            else AppendNumber(out, year % 100, static_cast<int>(run));
            break;
        case 'M': AppendNumber(out, month, run >= 2 ? 2 : 1); break;
        case 'd': AppendNumber(out, day, run >= 2 ? 2 : 1); break;
        case 'H': AppendNumber(out, Hour(), run >= 2 ? 2 : 1); break;
        // Hours 0 and 12 both read 12, and 13 reads 1.
        case 'h': AppendNumber(out, Hour() % 12 == 0 ? 12 : Hour() % 12, run >= 2 ? 2 : 1); break;
        case 'm': AppendNumber(out, Minute(), run >= 2 ? 2 : 1); break;
        case 's': AppendNumber(out, Second(), run >= 2 ? 2 : 1); break;
        case 'f': {
            // Fractions are cut, not rounded: 987 ms gives 9, 98 or 987 for one to three letters,
            // and longer runs still give three digits.
            const std::size_t digits = std::min<std::size_t>(run, 3);
            std::string ms;
            AppendNumber(ms, Millisecond(), 3);
            out += ms.substr(0, digits);
            break;
        }
        case 't': out += Hour() < 12 ? (run >= 2 ? "AM" : "A") : (run >= 2 ? "PM" : "P"); break;
        case '\'': {
            // Text between quotes is copied without them. If the closing quote is missing, the
            // rest of the pattern counts as quoted.
            const std::size_t close = pattern.find('\'', i + 1);
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            out += pattern.substr(i + 1, end - i - 1);
            i = close == std::string_view::npos ? pattern.size() : close + 1;
            continue;
        }
        case '\\':
            if (i + 1 < pattern.size()) out += pattern[i + 1];
            // Steps over the backslash and the one character it protects; the run length plays no
            // part here.
            i += 2;
            continue;
        default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

std::string DateTime::ToIsoString() const
{
    // TryParse accepts this form, so the text reads back to the same ticks.
    return Format("yyyy-MM-dd'T'HH:mm:ss.fff");
}

bool DateTime::TryParse(std::string_view text, DateTime& out)
{
    std::size_t pos = 0;
    int year, month, day, hour, minute, second, ms = 0;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second)) {
        return false;
    }
    // The fraction may be absent, leaving ms at 0, but a present one needs three digits, so .5
    // fails. The check after it refuses trailing text such as a zone letter.
    if (pos < text.size() && (!Expect(text, pos, '.') || !ReadDigits(text, pos, 3, ms))) return false;
    if (pos != text.size()) return false;
    return TryFromParts(year, month, day, hour, minute, second, ms, out);
}

} // namespace Brasswick::Engine
