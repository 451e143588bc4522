/*
 * Formats text for the current language without letting a standard exception out. A refusal by the
 * formatter and an exception both end in an empty string, so a caller can't tell a failure from a
 * text that formats to nothing.
 */
#include "boot/StringExtensions.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/localization/TextFormatter.h"

#include <exception>
#include <span>

namespace Cindral::Boot {

std::string StringExtensions::TryFormat(std::string_view text,
                                        std::initializer_list<Brasswick::Engine::FormatArgument> args)
{
    using namespace Brasswick::Engine;
    std::string out;
    try {
        if (TextFormatter::TryFormat(text, std::span<const FormatArgument>(args.begin(), args.size()),
                                     LocalizationManager::CurrentLanguageCode(), out)) {
            return out;
        }
    } catch (const std::exception&) {
        // "Any reason" includes running out of memory on a huge alignment.
    }
    // Whatever `out` holds by now is dropped, so no half-formatted text is returned.
    return {};
}

} // namespace Cindral::Boot
