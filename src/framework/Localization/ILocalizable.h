#pragma once

#include "framework/Localization/I2LocParamValue.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace Brasswick::Localization {

// A translatable text: a term, its named parameters and, optionally, the number that picks
// its plural variant. Turned into display text by ILocalizableExtensions::Translate.
class ILocalizable {
public:
    virtual ~ILocalizable() = default;

    // The object the item describes (a skill, a buff...); implementers cast to what they expect.
    virtual void Initialize(const std::any& linkedObject) = 0;
    virtual std::string GetTerm() const = 0;
    virtual std::vector<I2LocParamValue> GetParams() const = 0;
    // The plural number as text, or null for no plural choice.
    virtual std::optional<std::string> ValueUseForPlural() const = 0;
    virtual void ValueUseForPlural(std::optional<std::string> value) = 0;
};

} // namespace Brasswick::Localization
