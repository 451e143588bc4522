/*
 * Names the upper face button by position, so Switch gives X where Xbox gives Y. On the keyboard
 * the glyph is empty.
 */
#include "ui/localization/I2LocGlobalParamActionTopRow2.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionTopRow2::GetSwitchValue() const { return "SWITCH_X"; }
std::string I2LocGlobalParamActionTopRow2::GetXboxValue() const { return "XBOX_Y"; }
std::string I2LocGlobalParamActionTopRow2::GetPs4Value() const { return "PS4_TRIANGLE"; }
std::string I2LocGlobalParamActionTopRow2::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
