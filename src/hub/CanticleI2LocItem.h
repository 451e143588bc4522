#pragma once

#include "framework/Localization/ILocalizable.h"
#include "platform/serialization/Serializable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cindral::Hub {

class Canticle;
class CanticleI2LocDynamicValue;

// A line of a canticle's effect text: a term, fixed parameters authored with it, and
// parameters read from the canticle it is bound to. Written in content inside the canticle,
// {"$type": "CanticleI2LocItem", "term": …, "termParams": [{"Name": …, "Value": …}],
// "dynamicParams": [{"$type": "CanticleI2LocTaskHeal", "paramName": 9}],
// "valueUsedForPlural": …}; the binding is not saved.
class CanticleI2LocItem : public Brasswick::Engine::Serializable, public Brasswick::Localization::ILocalizable {
public:
    CanticleI2LocItem();
    CanticleI2LocItem(std::string term, std::optional<std::vector<Brasswick::Localization::I2LocParamValue>> termParams,
                      std::optional<std::vector<std::shared_ptr<CanticleI2LocDynamicValue>>> dynamicParams);
    ~CanticleI2LocItem() override;

    std::string term;
    // Either list may be missing, which reads as empty.
    std::optional<std::vector<Brasswick::Localization::I2LocParamValue>> termParams;
    std::optional<std::vector<std::shared_ptr<CanticleI2LocDynamicValue>>> dynamicParams;

    // Binds the item to a canticle (given as Canticle* or const Canticle*); anything else
    // unbinds it.
    void Initialize(const std::any& linkedObject) override;
    std::string GetTerm() const override { return term; }
    // The fixed parameters in order, then each dynamic one read from the bound canticle; every
    // dynamic value that finds its number also makes it the plural text.
    std::vector<Brasswick::Localization::I2LocParamValue> GetParams() const override;
    std::optional<std::string> ValueUseForPlural() const override { return valueUsedForPlural; }
    void ValueUseForPlural(std::optional<std::string> value) override { valueUsedForPlural = std::move(value); }

    const Canticle* GetCanticle() const { return canticle; }

    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    // Run-time only. The canticle owns the item, so the item only observes it.
    const Canticle* canticle = nullptr;
    // Authored; overwritten by the dynamic parameters as they are read.
    mutable std::optional<std::string> valueUsedForPlural;
};

} // namespace Cindral::Hub
