#pragma once

#include "data/EquipmentI2LocDynamicValue.h"
#include "data/IEquipment.h"

#include <memory>

namespace Cindral::Dungeon::Attacks {

// An item text value read from the item's behaviour of kind T; it keeps the behaviour of its
// last lookup. No value without that behaviour.
template <class T>
class EquipmentI2LocBehaviour : public EquipmentI2LocDynamicValue {
public:
    Brasswick::Localization::I2LocParamValue
    GetDynamicParam(const Data::IEquipment* equipment, std::optional<std::string>& valueUsedForPlural) const override
    {
        Brasswick::Localization::I2LocParamValue param = NewParam();
        if (!equipment) return param;
        behaviour = equipment->Get<T>();
        if (behaviour) Write(param, valueUsedForPlural, GetValue());
        return param;
    }

    // The value text, read from `behaviour`.
    virtual std::string GetValue() const = 0;

protected:
    mutable std::shared_ptr<T> behaviour;
};

} // namespace Cindral::Dungeon::Attacks
