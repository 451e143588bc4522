#pragma once

#include "platform/localization/PluralCategory.h"
#include "platform/system/SystemLanguage.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

class ILocalizationParamsManager;

// The game's translations: one term file per language, `<content>/localization/<code>.json`:
//   {"language": "French", "code": "fr", "terms": {"Group/Key": "text", ...}}
// A text may hold plural sections ("[i2p_One]1 unit[i2p_Plural]{0} units"), composite items
// ("{0}") and named placeholders ("{[NAME]}"); the lookup returns it as written.
//
// The current language starts as the one the system language maps to (LanguageFor), English
// otherwise, the first time anything asks. A language's file is read when it is first chosen
// and kept. A file that is missing or unusable (not JSON, wrong shape, over a limit, another
// code) is an error naming it, and the language falls back to English; with English unusable
// too, every term stands for itself.
//
// Main thread only, like everything that touches scenes.
class LocalizationManager {
public:
    struct Language {
        std::string_view name;
        std::string_view code;
    };

    // A file past MaxFileBytes is refused whole (the shipped English file is under 64 KB). A
    // translation past MaxTextLength, the most a label shows, is refused alone with an error
    // naming it: that term stands for itself and the file's other terms are kept.
    static constexpr std::size_t MaxFileBytes = 64 * 1024 * 1024;
    static constexpr std::size_t MaxTerms = 65536;
    static constexpr std::size_t MaxTermLength = 256;
    static constexpr std::size_t MaxTextLength = 64 * 1024;
    static constexpr std::size_t MaxParameterNameLength = 64;

    // The shipped languages: English, French, German, Spanish, Turkish, Chinese (Simplified),
    // Russian.
    static std::span<const Language> Languages();
    // Start-up's table: French, German, Spanish, Turkish and Russian map to themselves, every
    // Chinese to "Chinese (Simplified)", anything else to "English".
    static std::string_view LanguageFor(SystemLanguage language);

    static std::string CurrentLanguage();
    static std::string CurrentLanguageCode();
    // By name ("French"). Re-translates every localised text when the language changes. False,
    // with an error, for a name that is not shipped (the language stays) or a term file that
    // cannot be used (English is then current).
    static bool SetCurrentLanguage(std::string_view name);

    // The term's text in the current language, or none. Right-to-left fixing is accepted and
    // does nothing: no shipped language needs it. With applyParameters, the global parameters
    // are filled in.
    static std::optional<std::string> GetTranslation(std::string_view term, bool fixForRightToLeft = true,
                                                     int maxLineLengthForRightToLeft = 0,
                                                     bool ignoreRightToLeftNumbers = true,
                                                     bool applyParameters = false);
    // The translation with the global parameters filled in, or the term itself.
    static std::string Translate(std::string_view term);

    static PluralCategory GetPluralType(std::string_view languageCode, std::int64_t number);

    // Fills every "{[NAME]}" from the registered sources, first answer wins; unknown names are
    // left as they are, and an inserted value is never searched again.
    // A first source asked before the registered ones (a text's own parameters) may be given.
    static void ApplyLocalizationParams(std::string& text, ILocalizationParamsManager* first = nullptr);
    // Appended to the sources (once); the caller keeps it alive until it removes it.
    static void AddParamsManager(ILocalizationParamsManager* source);
    static void RemoveParamsManager(ILocalizationParamsManager* source);

    // Every LocalizedText of the loaded scenes translates again (all of them when forced, else
    // those translated in another language).
    static void LocalizeAll(bool force);

    // Upper case in the current language (Turkish i → İ).
    static std::string ToUpper(std::string_view text);

    // Forgets the loaded files, the current language and the sources (tests).
    static void Reset();
};

} // namespace Brasswick::Engine
