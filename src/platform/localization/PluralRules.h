#pragma once

#include "platform/localization/PluralCategory.h"

#include <cstdint>
#include <string_view>

namespace Brasswick::Engine {

// Which plural category an integer takes in a language, for the languages the game ships:
//   en, de, es, tr: One for 1, Plural otherwise
//   fr:             One for 0 and 1, Plural otherwise
//   ru:             One (…1 but not …11), Few (…2-…4 but not …12-…14), Many otherwise
//   zh:             Plural always
// The code is matched on its language part ("zh-CN" is "zh"); an unknown code follows English.
// Negative numbers take the category of their magnitude.
class PluralRules {
public:
    static PluralCategory GetPluralType(std::string_view languageCode, std::int64_t number);
};

} // namespace Brasswick::Engine
