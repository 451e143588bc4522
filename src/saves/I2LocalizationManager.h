#pragma once

#include "platform/localization/FormatArgument.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Cindral::Saves {

// The game's text functions over the platform localisation: fill the arguments of a text that is
// already translated, or translate a term first. A term without a translation stands for itself.
class I2LocalizationManager {
public:
    static std::string Format(std::string_view text, std::initializer_list<Brasswick::Engine::FormatArgument> args = {});
    static std::string TranslateAndFormat(std::string_view term,
                                          std::initializer_list<Brasswick::Engine::FormatArgument> args = {});
};

} // namespace Cindral::Saves
