/*
 * Names the system button of each gamepad family, which PS4 calls PS instead of home. The keyboard
 * shows nothing for it.
 */
#include "ui/localization/I2LocGlobalParamActionHome.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionHome::GetSwitchValue() const { return "SWITCH_HOME"; }
std::string I2LocGlobalParamActionHome::GetXboxValue() const { return "XBOX_HOME"; }
std::string I2LocGlobalParamActionHome::GetPs4Value() const { return "PS4_PS"; }
std::string I2LocGlobalParamActionHome::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
