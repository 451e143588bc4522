/*
 * Gives the save captions their text: one method fills a given text with arguments, the other
 * first looks a term up in the localization manager and passes the translation on, so placeholders
 * are filled after translating.
 */
#include "saves/I2LocalizationManager.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/localization/TextFormatter.h"

namespace Cindral::Saves {

std::string I2LocalizationManager::Format(std::string_view text,
                                          std::initializer_list<Brasswick::Engine::FormatArgument> args)
{
    return Brasswick::Engine::TextFormatter::Format(text, args);
}

std::string I2LocalizationManager::TranslateAndFormat(std::string_view term,
                                                      std::initializer_list<Brasswick::Engine::FormatArgument> args)
{
    return Format(Brasswick::Engine::LocalizationManager::Translate(term), args);
}

} // namespace Cindral::Saves
