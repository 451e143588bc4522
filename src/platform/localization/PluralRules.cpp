/*
 * Picks the plural category from the language part of the code and the magnitude of the number,
 * with no state kept.
 */
#include "platform/localization/PluralRules.h"

namespace Brasswick::Engine {

PluralCategory PluralRules::GetPluralType(std::string_view languageCode, std::int64_t number)
{
    // Without a hyphen, find gives npos and substr keeps the whole code.
    const std::string_view language = languageCode.substr(0, languageCode.find('-'));
    // The magnitude, without overflow for the smallest integer.
    const std::uint64_t n = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    if (language == "fr") {
        return n <= 1 ? PluralCategory::One : PluralCategory::Plural;
    }
    if (language == "ru") {
        const std::uint64_t last = n % 10;
        const std::uint64_t lastTwo = n % 100;
        // 21 and 101 are One; 11 and 111 fail here and, ending in 1, fall through to Many.
        if (last == 1 && lastTwo != 11) {
            return PluralCategory::One;
        }
        // 22 is Few, while 12 has lastTwo 12 and becomes Many.
        if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) {
            return PluralCategory::Few;
        }
        return PluralCategory::Many;
    }
    if (language == "zh") {
        return PluralCategory::Plural;
    }
    return n == 1 ? PluralCategory::One : PluralCategory::Plural;
}

} // namespace Brasswick::Engine
