#pragma once

#include "localization/I2LocGlobalParam.h"

#include <string>

namespace Cindral::Boot {

// A parameter whose text never changes (a colour, a rule's number).
class I2LocGlobalParamFixedValue : public I2LocGlobalParam {
public:
    explicit I2LocGlobalParamFixedValue(std::string value);
    std::string GetValue() const override;

private:
    std::string value;
};

} // namespace Cindral::Boot
