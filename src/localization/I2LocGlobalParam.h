#pragma once

#include <string>

namespace Cindral::Boot {

// A global text parameter ("{[G_COLOR_WHITE]}"): its text as it reads now.
class I2LocGlobalParam {
public:
    virtual ~I2LocGlobalParam() = default;
    virtual std::string GetValue() const = 0;
};

} // namespace Cindral::Boot
