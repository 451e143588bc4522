#pragma once

#include "data/BuffI2LocDynamicValue.h"

namespace Cindral::Dungeon::Data {

// A description parameter read from one field of the bound buff, when that buff is a T; for
// no buff or another kind the parameter stays unset, and its placeholder reads empty.
template <class T> class BuffI2LocBuff : public BuffI2LocDynamicValue {
public:
    Brasswick::Localization::I2LocParamValue
    GetDynamicParam(const Buff* buff, std::optional<std::string>& valueUsedForPlural) const override
    {
        Brasswick::Localization::I2LocParamValue param = NewParam();
        if (const T* kind = dynamic_cast<const T*>(buff)) SetData(*kind, param, valueUsedForPlural);
        return param;
    }

    virtual void SetData(const T& buff, Brasswick::Localization::I2LocParamValue& param,
                         std::optional<std::string>& valueUsedForPlural) const = 0;
};

} // namespace Cindral::Dungeon::Data
