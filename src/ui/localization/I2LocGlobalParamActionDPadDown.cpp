/*
 * Names the directional pad with its down direction marked, a separate sprite from the whole
 * pad's. With a keyboard the parameter is empty.
 */
#include "ui/localization/I2LocGlobalParamActionDPadDown.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionDPadDown::GetSwitchValue() const { return "SWITCH_DPAD_DOWN"; }
std::string I2LocGlobalParamActionDPadDown::GetXboxValue() const { return "XBOX_DPAD_DOWN"; }
std::string I2LocGlobalParamActionDPadDown::GetPs4Value() const { return "PS4_DPAD_DOWN"; }
std::string I2LocGlobalParamActionDPadDown::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
