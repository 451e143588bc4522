#pragma once

#include "data/EquipmentBehaviourOwnerBuffable.h"
#include "data/EquipmentI2LocDynamicValue.h"
#include "data/IEquipment.h"

namespace Cindral::Dungeon::Attacks {

// An item text value read from the first T (kinds derived from T count) among the buffs the
// item gives its wearer; no value without those buffs or a T among them.
template <class T>
class EquipmentI2LocOwnerBuffable : public EquipmentI2LocDynamicValue {
public:
    using BuffType = T;

    Brasswick::Localization::I2LocParamValue
    GetDynamicParam(const Data::IEquipment* equipment, std::optional<std::string>& valueUsedForPlural) const override
    {
        Brasswick::Localization::I2LocParamValue param = NewParam();
        const auto buffs = equipment ? equipment->Get<Data::EquipmentBehaviourOwnerBuffable>() : nullptr;
        const auto buff = buffs ? buffs->template GetBuff<T>() : nullptr;
        if (buff) SetData(*buff, param, valueUsedForPlural);
        return param;
    }

    // Writes the parameter's value and the same text as the plural value.
    virtual void SetData(const T& buff, Brasswick::Localization::I2LocParamValue& param,
                         std::optional<std::string>& valueUsedForPlural) const = 0;
};

} // namespace Cindral::Dungeon::Attacks
