/*
 * Names the left-hand face button by position, so Switch gives Y where Xbox gives X. On the
 * keyboard the glyph is empty.
 */
#include "ui/localization/I2LocGlobalParamActionTopRow1.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionTopRow1::GetSwitchValue() const { return "SWITCH_Y"; }
std::string I2LocGlobalParamActionTopRow1::GetXboxValue() const { return "XBOX_X"; }
std::string I2LocGlobalParamActionTopRow1::GetPs4Value() const { return "PS4_SQUARE"; }
std::string I2LocGlobalParamActionTopRow1::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
