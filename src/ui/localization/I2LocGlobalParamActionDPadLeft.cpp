/*
 * Names the directional pad with its left direction marked, one sprite name per gamepad family.
 * With a keyboard the parameter is empty text.
 */
#include "ui/localization/I2LocGlobalParamActionDPadLeft.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionDPadLeft::GetSwitchValue() const { return "SWITCH_DPAD_LEFT"; }
std::string I2LocGlobalParamActionDPadLeft::GetXboxValue() const { return "XBOX_DPAD_LEFT"; }
std::string I2LocGlobalParamActionDPadLeft::GetPs4Value() const { return "PS4_DPAD_LEFT"; }
std::string I2LocGlobalParamActionDPadLeft::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
