/*
 * Names the press of the left stick, kept apart from moving it so that a prompt can tell the two
 * apart. The keyboard shows nothing for it.
 */
#include "ui/localization/I2LocGlobalParamActionLeftStickButton.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionLeftStickButton::GetSwitchValue() const { return "SWITCH_LEFT_STICK_BUTTON"; }
std::string I2LocGlobalParamActionLeftStickButton::GetXboxValue() const { return "XBOX_LEFT_STICK_BUTTON"; }
std::string I2LocGlobalParamActionLeftStickButton::GetPs4Value() const { return "PS4_LEFT_STICK_BUTTON"; }
std::string I2LocGlobalParamActionLeftStickButton::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
