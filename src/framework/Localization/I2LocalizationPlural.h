#pragma once

#include <optional>
#include <string>

namespace Brasswick::Localization {

// Plural variants inside one translation: "[i2p_One]1 unit[i2p_Plural]{0} units".
class I2LocalizationPlural {
public:
    static constexpr const char* PLURAL_TAG = "[i2p_";

    // Cuts the translation down to the variant of pluralValue's plural category in the current
    // language. Left whole when it has no (lower-case) tag or pluralValue is not a whole
    // number. When the category has no tag, the text up to the second tag is kept, first tag
    // included; the chosen variant ends one character past its start at the earliest, so an
    // empty variant runs on to the tag after the next one.
    static void ApplyPlural(std::string& translation, const std::optional<std::string>& pluralValue);
};

} // namespace Brasswick::Localization
