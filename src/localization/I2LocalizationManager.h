#pragma once

#include "platform/localization/FormatArgument.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Cindral::Boot {

// The game's text functions: fill in a translated text, or translate a term and fill it in.
// Neither fails: a bad format, or a term without a translation, gives the empty text.
class I2LocalizationManager {
public:
    // Global parameters, then composite formatting ("{0}"), then, with arguments, the plural
    // variant picked by the first argument.
    static std::string Format(std::string_view text, std::span<const Brasswick::Engine::FormatArgument> args);
    static std::string Format(std::string_view text, std::initializer_list<Brasswick::Engine::FormatArgument> args = {});
    static std::string TranslateAndFormat(std::string_view term, std::span<const Brasswick::Engine::FormatArgument> args);
    static std::string TranslateAndFormat(std::string_view term,
                                          std::initializer_list<Brasswick::Engine::FormatArgument> args = {});
};

} // namespace Cindral::Boot
