#pragma once

#include "framework/Localization/ILocalizable.h"
#include "platform/serialization/Serializable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Data {
class IEquipment;
}

namespace Cindral::Dungeon::Attacks {

class EquipmentI2LocDynamicValue;

// A line of an item's description: a term, fixed parameters authored with it and parameters
// read from the run-time item it is bound to, every time the line is shown. Unlike a skill's
// line, only the computed parameters pick the plural form. Written in content as
// {"$type": "EquipmentI2LocItem", "term": …, "termParams": [{"Name": …, "Value": …}],
// "dynamicParams": [{"$type": "EquipmentI2LocBhvConsumableMax", "paramName": 0}]}; the binding
// is not saved.
class EquipmentI2LocItem : public Brasswick::Engine::Serializable, public Brasswick::Localization::ILocalizable {
public:
    EquipmentI2LocItem();
    EquipmentI2LocItem(std::string term, std::vector<Brasswick::Localization::I2LocParamValue> termParams,
                       std::vector<std::shared_ptr<EquipmentI2LocDynamicValue>> dynamicParams);
    ~EquipmentI2LocItem() override;

    std::string term;
    std::vector<Brasswick::Localization::I2LocParamValue> termParams;
    std::vector<std::shared_ptr<EquipmentI2LocDynamicValue>> dynamicParams;

    // Binds the item to a run-time item (given as IEquipment*); anything else unbinds it.
    void Initialize(const std::any& linkedObject) override;
    std::string GetTerm() const override { return term; }
    // The fixed parameters in order, then each dynamic one read from the bound item.
    std::vector<Brasswick::Localization::I2LocParamValue> GetParams() const override;
    std::optional<std::string> ValueUseForPlural() const override { return valueUsedForPlural; }
    void ValueUseForPlural(std::optional<std::string> value) override { valueUsedForPlural = std::move(value); }
    // The item last bound, or none once it is gone.
    Data::IEquipment* GetEquipment() const;

    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    std::weak_ptr<Data::IEquipment* const> equipment;
    // Written while the parameters are read.
    mutable std::optional<std::string> valueUsedForPlural;
};

} // namespace Cindral::Dungeon::Attacks
