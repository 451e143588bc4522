/*
 * Turns a failed format into an empty string, whether the formatter answers false or throws, with
 * both overloads ending in the span one.
 */
#include "config/StringExtensions.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/localization/TextFormatter.h"

#include <exception>
#include <span>

namespace Cindral::Boot {

std::string StringExtensions::TryFormat(std::string_view text,
                                        std::initializer_list<Brasswick::Engine::FormatArgument> args)
{
    // The span points into the list's own array, which lives only until the caller's full
    // expression ends.
    return TryFormat(text, std::span<const Brasswick::Engine::FormatArgument>(args.begin(), args.size()));
}

std::string StringExtensions::TryFormat(std::string_view text,
                                        std::span<const Brasswick::Engine::FormatArgument> args)
{
    using namespace Brasswick::Engine;
    std::string out;
    try {
        if (TextFormatter::TryFormat(text, args, LocalizationManager::CurrentLanguageCode(), out)) {
            return out;
        }
    } catch (const std::exception&) {
        // "Any reason" includes running out of memory on a huge alignment.
    }
    // Whatever was written to out before the failure is dropped.
    return {};
}

} // namespace Cindral::Boot
