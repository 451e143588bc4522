/*
 * Names the control for cancelling, which is B on both Switch and Xbox. The keyboard shows the
 * translated escape key in brackets.
 */
#include "ui/localization/I2LocGlobalParamActionCancel.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionCancel::GetSwitchValue() const { return "SWITCH_B"; }
std::string I2LocGlobalParamActionCancel::GetXboxValue() const { return "XBOX_B"; }
std::string I2LocGlobalParamActionCancel::GetPs4Value() const { return "PS4_O"; }
std::string I2LocGlobalParamActionCancel::GetKeyboardValue() const { return EscapeText(); }

} // namespace Cindral::Boot
