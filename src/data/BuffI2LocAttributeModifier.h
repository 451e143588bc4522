#pragma once

#include "data/BuffI2LocDynamicValue.h"

namespace Cindral::Dungeon::Data {

// A description parameter read from the bound buff's modifiers of attribute kind T: the raw
// value of the last of them (0 without one).
template <class T>
class BuffI2LocAttributeModifier : public BuffI2LocDynamicValue {
public:
    Brasswick::Localization::I2LocParamValue GetDynamicParam(const Buff* buff,
                                                             std::optional<std::string>& valueUsedForPlural) const override
    {
        Brasswick::Localization::I2LocParamValue param = NewParam();
        if (buff) SetData(*buff, LastRawValue(*buff, &IsKind), param, valueUsedForPlural);
        return param;
    }

    // Writes the value found, as every attribute parameter of the game does.
    virtual void SetData(const Buff& /*buff*/, float value, Brasswick::Localization::I2LocParamValue& param,
                         std::optional<std::string>& valueUsedForPlural) const
    {
        Write(param, valueUsedForPlural, NumberText(value));
    }

private:
    static bool IsKind(const Attribute& modifier) { return dynamic_cast<const T*>(&modifier) != nullptr; }
};

} // namespace Cindral::Dungeon::Data
