#pragma once

#include "hub/Canticle.h"
#include "hub/CanticleI2LocDynamicValue.h"

namespace Cindral::Hub {

// A canticle text value read from the canticle's effect task when that task is of kind T.
// Without a canticle, a task or one of that kind the parameter stays unset (its placeholder
// reads empty) and the plural text is left as it was.
template <class T> class CanticleI2LocTask : public CanticleI2LocDynamicValue {
public:
    Brasswick::Localization::I2LocParamValue
    GetDynamicParam(const Canticle* canticle, std::optional<std::string>& valueUsedForPlural) const override
    {
        Brasswick::Localization::I2LocParamValue param = NewParam();
        if (!canticle) return param;
        if (const T* task = dynamic_cast<const T*>(canticle->OnExecute.get())) {
            Write(param, valueUsedForPlural, GetValue(*task));
        }
        return param;
    }

    // The task's number as text.
    virtual std::string GetValue(const T& task) const = 0;
};

} // namespace Cindral::Hub
