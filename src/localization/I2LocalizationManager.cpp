/*
 * Turns a term or a raw text into the text to show. The span overloads do the work, and a
 * translated term goes through the same formatting as a raw text. Exceptions caught here become a
 * fallback text, so callers need no handler for them.
 */
#include "localization/I2LocalizationManager.h"

#include "config/StringExtensions.h"
#include "framework/Localization/I2LocalizationPlural.h"
#include "platform/localization/LocalizationManager.h"

#include <exception>
#include <optional>

namespace Cindral::Boot {

using Brasswick::Engine::FormatArgument;
using Brasswick::Engine::LocalizationManager;

namespace {

// The span points into the list's own array, so it is good only within the call that received the
// list.
std::span<const FormatArgument> AsSpan(std::initializer_list<FormatArgument> args)
{
    return {args.begin(), args.size()};
}

} // namespace

std::string I2LocalizationManager::Format(std::string_view text, std::span<const FormatArgument> args)
{
    // Made outside the try so that the handler can still return it, with whatever parameters were
    // already applied.
    std::string applied(text);
    try {
        LocalizationManager::ApplyLocalizationParams(applied);
        std::string formatted = StringExtensions::TryFormat(applied, args);
        // Only a text with plural variants needs the first argument as text.
        using Brasswick::Localization::I2LocalizationPlural;
        if (!args.empty() && formatted.find(I2LocalizationPlural::PLURAL_TAG) != std::string::npos) {
            // The first argument as it reads in a text picks the variant ("3", not "3.0").
            I2LocalizationPlural::ApplyPlural(formatted, StringExtensions::TryFormat("{0}", args.first(1)));
        }
        return formatted;
    } catch (const std::exception&) {
        return applied;
    }
}

std::string I2LocalizationManager::Format(std::string_view text, std::initializer_list<FormatArgument> args)
{
    return Format(text, AsSpan(args));
}

std::string I2LocalizationManager::TranslateAndFormat(std::string_view term, std::span<const FormatArgument> args)
{
    std::optional<std::string> translation;
    try {
        translation = LocalizationManager::GetTranslation(term, true, 0, true, false);
    } catch (const std::exception&) {
        // A lookup that throws shows the term itself, while a missing translation gives an empty
        // text.
        return std::string(term);
    }
    // No translation is no text, which no format accepts.
    return translation ? Format(*translation, args) : std::string();
}

std::string I2LocalizationManager::TranslateAndFormat(std::string_view term, std::initializer_list<FormatArgument> args)
{
    return TranslateAndFormat(term, AsSpan(args));
}

} // namespace Cindral::Boot
