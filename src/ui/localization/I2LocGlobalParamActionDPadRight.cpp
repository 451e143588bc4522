/*
 * Names the directional pad with its right direction marked, one sprite name per gamepad family.
 * No key stands in for it on the keyboard.
 */
#include "ui/localization/I2LocGlobalParamActionDPadRight.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionDPadRight::GetSwitchValue() const { return "SWITCH_DPAD_RIGHT"; }
std::string I2LocGlobalParamActionDPadRight::GetXboxValue() const { return "XBOX_DPAD_RIGHT"; }
std::string I2LocGlobalParamActionDPadRight::GetPs4Value() const { return "PS4_DPAD_RIGHT"; }
std::string I2LocGlobalParamActionDPadRight::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
