/*
 * Turns a localizable item into display text: looks up its term, fills in the named parameters,
 * cuts the text to one plural variant, then applies the manager's own parameters. A term without a
 * translation is returned as it is.
 */
#include "framework/Localization/ILocalizableExtensions.h"

#include "framework/Localization/I2LocalizationPlural.h"
#include "framework/Localization/ILocalizable.h"
#include "platform/localization/LocalizationManager.h"

#include <optional>

namespace Brasswick::Localization {

namespace {

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value)
{
    // The search resumes after the inserted value, so a value that contains its own placeholder
    // cannot loop forever.
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

} // namespace

std::string ILocalizableExtensions::Translate(const ILocalizable& localizable)
{
    using Engine::LocalizationManager;
    const std::string term = localizable.GetTerm();
    std::optional<std::string> text = LocalizationManager::GetTranslation(term, true, 0, true, false);
    if (!text) {
        return term;
    }
    for (const I2LocParamValue& param : localizable.GetParams()) {
        // A null name looks for the literal "{[]}".
        ReplaceAll(*text, "{[" + param.Name.value_or("") + "]}", param.Value.value_or(""));
    }
    // Runs after the replacement, so every variant's placeholders are already filled when the
    // others are cut away.
    I2LocalizationPlural::ApplyPlural(*text, localizable.ValueUseForPlural());
    LocalizationManager::ApplyLocalizationParams(*text);
    return std::move(*text);
}

} // namespace Brasswick::Localization
