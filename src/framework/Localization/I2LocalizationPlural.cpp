#include "framework/Localization/I2LocalizationPlural.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/localization/PluralCategory.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

namespace Brasswick::Localization {

namespace {

// A 32-bit whole number with optional surrounding blanks and sign, as the content writes the
// plural values ("5", "-1"); "2.5" and "abc" are not.
bool ParseWholeNumber(std::string_view text, std::int64_t& out)
{
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

char Lower(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Position of `what` in `text` at or after `from`, ignoring ASCII case; npos when absent.
std::size_t FindIgnoringCase(std::string_view text, std::string_view what, std::size_t from)
{
    if (from > text.size()) return std::string_view::npos;
    const auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), what.begin(),
                                   what.end(), [](char a, char b) { return Lower(a) == Lower(b); });
    return found == text.end() ? std::string_view::npos : static_cast<std::size_t>(found - text.begin());
}

} // namespace

void I2LocalizationPlural::ApplyPlural(std::string& translation, const std::optional<std::string>& pluralValue)
{
    std::int64_t number = 0;
    if (translation.find(PLURAL_TAG) == std::string::npos || !pluralValue || !ParseWholeNumber(*pluralValue, number)) {
        return;
    }
    const Engine::PluralCategory category =
        Engine::LocalizationManager::GetPluralType(Engine::LocalizationManager::CurrentLanguageCode(), number);
    const std::string tag = std::string(PLURAL_TAG) + Engine::PluralCategoryName(category) + "]";

    std::size_t start = FindIgnoringCase(translation, tag, 0);
    start = start == std::string::npos ? 0 : start + tag.size();
    // A text ending on its chosen tag has an empty variant rather than a search past its end.
    std::size_t end = FindIgnoringCase(translation, PLURAL_TAG, start + 1);
    if (end == std::string::npos) end = translation.size();
    translation = translation.substr(start, end - start);
}

} // namespace Brasswick::Localization
