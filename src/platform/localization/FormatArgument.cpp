/*
 * Reads an argument as a whole number, writing `out` only on success.
 */
#include "platform/localization/FormatArgument.h"

#include <charconv>

namespace Brasswick::Engine {

bool FormatArgument::TryGetWholeNumber(std::int64_t& out) const
{
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        out = *number;
        return true;
    }
    const auto* text = std::get_if<std::string>(&value);
    if (!text || text->empty()) {
        return false;
    }
    const char* begin = text->data();
    const char* end = begin + text->size();
    // from_chars takes a minus sign but no plus, so the plus is skipped here.
    if (*begin == '+') {
        ++begin;
    }
    std::int64_t parsed = 0;
    const auto [at, error] = std::from_chars(begin, end, parsed);
    // "12a" parses as 12 but stops before the end, and is refused.
    if (error != std::errc() || at != end) {
        return false;
    }
    out = parsed;
    return true;
}

} // namespace Brasswick::Engine
