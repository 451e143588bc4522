#pragma once

#include "framework/Localization/ILocalizable.h"

#include <optional>
#include <string>
#include <vector>

namespace Brasswick::Localization {

// The plain localisable item: a term with an optional list of parameters.
class I2LocItem : public ILocalizable {
public:
    std::string term;
    // May be null: no parameters.
    std::optional<std::vector<I2LocParamValue>> termParams;
    std::optional<std::string> valueUsedForPlural;

    I2LocItem() = default;
    I2LocItem(std::string term, std::optional<std::vector<I2LocParamValue>> termParams);

    void Initialize(const std::any& linkedObject) override;
    std::string GetTerm() const override;
    std::vector<I2LocParamValue> GetParams() const override;
    std::optional<std::string> ValueUseForPlural() const override;
    void ValueUseForPlural(std::optional<std::string> value) override;
};

} // namespace Brasswick::Localization
