/*
 * Names the control that skips the introduction. It matches the cancel glyphs on the gamepads, and
 * the keyboard shows the translated escape key.
 */
#include "ui/localization/I2LocGlobalParamActionSkipIntroduction.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionSkipIntroduction::GetSwitchValue() const { return "SWITCH_B"; }
std::string I2LocGlobalParamActionSkipIntroduction::GetXboxValue() const { return "XBOX_B"; }
std::string I2LocGlobalParamActionSkipIntroduction::GetPs4Value() const { return "PS4_O"; }
std::string I2LocGlobalParamActionSkipIntroduction::GetKeyboardValue() const { return EscapeText(); }

} // namespace Cindral::Boot
