/*
 * Keeps the text given at construction and returns a copy on each read.
 */
#include "localization/I2LocGlobalParamFixedValue.h"

namespace Cindral::Boot {

I2LocGlobalParamFixedValue::I2LocGlobalParamFixedValue(std::string value) : value(std::move(value)) {}

std::string I2LocGlobalParamFixedValue::GetValue() const
{
    return value;
}

} // namespace Cindral::Boot
