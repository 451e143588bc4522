/*
 * Names the press of the right stick, kept apart from moving it so that a prompt can tell the two
 * apart. The keyboard shows nothing for it.
 */
#include "ui/localization/I2LocGlobalParamActionRightStickButton.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionRightStickButton::GetSwitchValue() const { return "SWITCH_RIGHT_STICK_BUTTON"; }
std::string I2LocGlobalParamActionRightStickButton::GetXboxValue() const { return "XBOX_RIGHT_STICK_BUTTON"; }
std::string I2LocGlobalParamActionRightStickButton::GetPs4Value() const { return "PS4_RIGHT_STICK_BUTTON"; }
std::string I2LocGlobalParamActionRightStickButton::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
