/*
 * Expands numbered items in a text in a single pass from left to right. TryFormat copies the plain
 * runs between braces, resolves doubled braces and passes each other opening brace to FormatItem,
 * which splits the item, renders the argument through ArgumentText and pads it. Any failure
 * travels back as false, and TryFormat then empties the output. Format adds the current language
 * and falls back to the raw text, so its callers get something to show even for a bad format.
 */
#include "platform/localization/TextFormatter.h"

#include "platform/localization/LocalizationManager.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <type_traits>

namespace Brasswick::Engine {

namespace {

// Six digits stay far below the range of size_t, so ParseDigits cannot overflow on an index.
constexpr std::size_t kMaxIndexDigits = 6;
constexpr int kMaxIntegerDigits = 32;

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte é counts once
// and padding follows characters, not bytes.
std::size_t CodePointCount(std::string_view text)
{
    std::size_t count = 0;
    for (unsigned char c : text) {
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// The first '{' or '}' at or after `from`, or the end: two memchr runs rather than a test per
// character (find_first_of would run memchr on the set once per character).
std::size_t NextBrace(std::string_view format, std::size_t from)
{
    const char* begin = format.data() + from;
    const std::size_t length = format.size() - from;
    const void* open = std::memchr(begin, '{', length);
    const std::size_t limit = open ? static_cast<std::size_t>(static_cast<const char*>(open) - begin) : length;
    // Looks only in front of the '{' just found, so the nearer brace wins: in "a}b{" the '{' is at
    // 3, the '}' at 1, and the result is from + 1.
    const void* close = std::memchr(begin, '}', limit);
    return from + (close ? static_cast<std::size_t>(static_cast<const char*>(close) - begin) : limit);
}

// Accepts plain digits only: an empty text, a sign or a space is refused. The length limit is what
// keeps the sum from overflowing, so callers must pass a small one. After a refusal `out` may hold
// a partial number and must not be used.
bool ParseDigits(std::string_view text, std::size_t maxDigits, std::size_t& out)
{
    if (text.empty() || text.size() > maxDigits) {
        return false;
    }
    out = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        out = out * 10 + static_cast<std::size_t>(c - '0');
    }
    return true;
}

// Shortest general form, up to maxDigits significant digits, that reads back as the value.
template <typename Real>
std::string RealText(Real value, int maxDigits, char separator)
{
    // Handled before the search below because NaN never equals itself, so no digit count would
    // read back as the value.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // Negative zero also compares equal to 0 and so loses its sign.
    if (value == 0) {
        return "0";
    }
    char buffer[64];
    std::string_view text;
    // Tries one significant digit, then two, and stops at the first text that reads back equal:
    // 0.25 fails with one digit and stops at two. If none does, the text with maxDigits digits is
    // kept.
    for (int digits = 1; digits <= maxDigits; ++digits) {
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
        text = std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer));
        Real back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        if (back == value) {
            break;
        }
    }
    // Written again at full precision so that the switch to exponent form follows the
    // precision (10 stays "10"), not the digit count.
    double rounded = 0;
    // Read as a double even for single precision, so the second writing starts from the short
    // decimal and not from the float's own expansion: 0.1f gives "0.1".
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::general, maxDigits);
    std::string result(buffer, written.ptr);
    // to_chars writes '.' and 'e' whatever the language: 1e+20 becomes "1E+20", and 2.5 becomes
    // "2,5" with a comma separator.
    for (char& c : result) {
        if (c == '.') {
            c = separator;
        } else if (c == 'e') {
            c = 'E';
        }
    }
    return result;
}

std::string IntegerText(std::int64_t value, int minimumDigits)
{
    // Negating in unsigned arithmetic is defined even for the smallest integer, whose magnitude
    // does not fit in int64_t.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // A 64-bit magnitude has at most 20 digits, so to_chars cannot run out of room.
    char digits[24];
    const std::size_t count = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    // Built in one string, sign, padding and digits, without temporaries.
    std::string text;
    if (value < 0) {
        text += '-';
    }
    // The sign does not count towards the minimum: -5 with three digits gives "-005".
    if (count < static_cast<std::size_t>(minimumDigits)) {
        text.append(static_cast<std::size_t>(minimumDigits) - count, '0');
    }
    text.append(digits, count);
    return text;
}

// The argument as text under its format; false when the kind does not know the format.
bool ArgumentText(const FormatArgument& argument, std::string_view spec, char separator, std::string& out)
{
    return std::visit(
        [&](const auto& value) -> bool {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out.clear();
                return true;
            } else if constexpr (std::is_same_v<T, bool>) {
                out = value ? "True" : "False";
                return true;
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                if (spec.empty()) {
                    out = IntegerText(value, 0);
                    return true;
                }
                std::size_t digits = 0;
                // "D3" asks for three digits, a bare "D" leaves the minimum at 0, and "D33" or
                // another letter is refused.
                if ((spec[0] != 'D' && spec[0] != 'd') ||
                    (spec.size() > 1 && (!ParseDigits(spec.substr(1), 2, digits) || digits > kMaxIntegerDigits))) {
                    return false;
                }
                out = IntegerText(value, static_cast<int>(digits));
                return true;
            } else if constexpr (std::is_same_v<T, FormatArgument::Single>) {
                if (!spec.empty()) {
                    return false;
                }
                out = RealText(value.value, 7, separator);
                return true;
            } else if constexpr (std::is_same_v<T, double>) {
                if (!spec.empty()) {
                    return false;
                }
                out = RealText(value, 15, separator);
                return true;
            } else if constexpr (std::is_same_v<T, std::string>) {
                out = value;
                return true;
            } else {
                // The kinds not named above end up here, so they must offer a Format that takes a
                // pattern.
                out = value.Format(spec.empty() ? std::string_view("yyyy-MM-dd HH:mm:ss") : spec);
                return true;
            }
        },
        argument.Get());
}

// Reads the item that starts after the '{' at `at`; on success `at` is past its '}'.
bool FormatItem(std::string_view format, std::size_t& at, std::span<const FormatArgument> arguments, char separator,
                std::string& out)
{
    // The item ends at the first '}', so a format part cannot contain one.
    const std::size_t close = format.find('}', at);
    if (close == std::string_view::npos) {
        return false;
    }
    std::string_view item = format.substr(at, close - at);
    // Items do not nest; "{0{1}" is refused here.
    if (item.find('{') != std::string_view::npos) {
        return false;
    }
    std::string_view spec;
    // The format is cut off before the comma is looked for, so a comma inside it is not taken for
    // an alignment. "{0,-5:D3}" splits into index "0", width "-5" and format "D3".
    if (const std::size_t colon = item.find(':'); colon != std::string_view::npos) {
        spec = item.substr(colon + 1);
        item = item.substr(0, colon);
    }
    long long alignment = 0;
    if (const std::size_t comma = item.find(','); comma != std::string_view::npos) {
        std::string_view width = item.substr(comma + 1);
        item = item.substr(0, comma);
        const bool left = !width.empty() && width[0] == '-';
        std::size_t size = 0;
        // Four digits allow up to 9999, so MaxAlignment is checked as well; it bounds the padding
        // a text can request.
        if (!ParseDigits(left ? width.substr(1) : width, 4, size) || size > TextFormatter::MaxAlignment) {
            return false;
        }
        alignment = left ? -static_cast<long long>(size) : static_cast<long long>(size);
    }
    std::size_t index = 0;
    // An unfilled "{[NAME]}" also fails here, since its content is not a number; named parameters
    // have to be filled in before formatting.
    if (!ParseDigits(item, kMaxIndexDigits, index) || index >= arguments.size()) {
        return false;
    }
    std::string text;
    if (!ArgumentText(arguments[index], spec, separator, text)) {
        return false;
    }
    // The width is a minimum and longer text is not cut. "ab" with width 5 gets three spaces, in
    // front for 5 and behind for -5.
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t length = CodePointCount(text);
    if (length < width && alignment > 0) {
        out.append(width - length, ' ');
    }
    out += text;
    if (length < width && alignment < 0) {
        out.append(width - length, ' ');
    }
    // Moved only on success; the failing returns leave `at` just after the opening brace.
    at = close + 1;
    return true;
}

} // namespace

char TextFormatter::DecimalSeparator(std::string_view languageCode)
{
    const std::string_view language = languageCode.substr(0, languageCode.find('-'));
    return language == "fr" || language == "de" || language == "es" || language == "tr" || language == "ru" ? ','
                                                                                                          : '.';
}

bool TextFormatter::TryFormat(std::string_view format, std::span<const FormatArgument> arguments,
                              std::string_view languageCode, std::string& out)
{
    // `format` must not be a view into `out`, which is emptied before the format is read.
    out.clear();
    out.reserve(format.size());
    const char separator = DecimalSeparator(languageCode);
    std::size_t at = 0;
    while (at < format.size()) {
        const std::size_t brace = NextBrace(format, at);
        if (brace == format.size()) {
            out.append(format.substr(at));
            break;
        }
        out.append(format.substr(at, brace - at));
        // Tested before an item is read, so "{{0}}" yields the literal "{0}", and "{{{0}}}" with 5
        // yields "{5}".
        const bool doubled = brace + 1 < format.size() && format[brace + 1] == format[brace];
        if (doubled) {
            out += format[brace];
            at = brace + 2;
            continue;
        }
        // A '}' that closes an item is consumed by FormatItem, so one met here has no opening
        // brace.
        if (format[brace] == '}') {
            out.clear();
            return false;
        }
        at = brace + 1;
        if (!FormatItem(format, at, arguments, separator, out)) {
            // Drops the text and items already written, so a caller never sees half a result.
            out.clear();
            return false;
        }
    }
    return true;
}

std::string TextFormatter::Format(std::string_view format, std::span<const FormatArgument> arguments)
{
    std::string out;
    if (!TryFormat(format, arguments, LocalizationManager::CurrentLanguageCode(), out)) {
        return std::string(format);
    }
    return out;
}

std::string TextFormatter::Format(std::string_view format, std::initializer_list<FormatArgument> arguments)
{
    // The span only borrows the list's array, which lives until the call has returned.
    return Format(format, std::span<const FormatArgument>(arguments.begin(), arguments.size()));
}

} // namespace Brasswick::Engine
