/*
 * Names the right stick as a thing to move. Pressing it in is a separate parameter,
 * G_RIGHT_STICK_BUTTON, with sprites of its own.
 */
#include "ui/localization/I2LocGlobalParamActionRightStick.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionRightStick::GetSwitchValue() const { return "SWITCH_RIGHT_STICK"; }
std::string I2LocGlobalParamActionRightStick::GetXboxValue() const { return "XBOX_RIGHT_STICK"; }
std::string I2LocGlobalParamActionRightStick::GetPs4Value() const { return "PS4_RIGHT_STICK"; }
std::string I2LocGlobalParamActionRightStick::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
