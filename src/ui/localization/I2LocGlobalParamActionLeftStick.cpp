/*
 * Names the left stick as a thing to move. Pressing it in is a separate parameter,
 * G_LEFT_STICK_BUTTON, with sprites of its own.
 */
#include "ui/localization/I2LocGlobalParamActionLeftStick.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionLeftStick::GetSwitchValue() const { return "SWITCH_LEFT_STICK"; }
std::string I2LocGlobalParamActionLeftStick::GetXboxValue() const { return "XBOX_LEFT_STICK"; }
std::string I2LocGlobalParamActionLeftStick::GetPs4Value() const { return "PS4_LEFT_STICK"; }
std::string I2LocGlobalParamActionLeftStick::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
