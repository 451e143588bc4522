#pragma once

#include "platform/localization/FormatArgument.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Cindral::Boot {

class StringExtensions {
public:
    // Composite formatting ("{0}", "{1:D2}") in the current language; the empty text when the
    // text is not a valid format for these arguments, whatever the reason.
    static std::string TryFormat(std::string_view text, std::initializer_list<Brasswick::Engine::FormatArgument> args);
    static std::string TryFormat(std::string_view text, std::span<const Brasswick::Engine::FormatArgument> args);
};

} // namespace Cindral::Boot
