/*
 * Names the control held to skip the introduction. It returns the same names as the plain skip
 * parameter, so the glyph itself does not show the holding.
 */
#include "ui/localization/I2LocGlobalParamActionHoldSkipIntroduction.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionHoldSkipIntroduction::GetSwitchValue() const { return "SWITCH_B"; }
std::string I2LocGlobalParamActionHoldSkipIntroduction::GetXboxValue() const { return "XBOX_B"; }
std::string I2LocGlobalParamActionHoldSkipIntroduction::GetPs4Value() const { return "PS4_O"; }
std::string I2LocGlobalParamActionHoldSkipIntroduction::GetKeyboardValue() const { return EscapeText(); }

} // namespace Cindral::Boot
