/*
 * Names the left trigger, the lower of the two left shoulder controls: ZL, LT or L2 by family. The
 * keyboard shows nothing.
 */
#include "ui/localization/I2LocGlobalParamActionLeftShoulder2.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionLeftShoulder2::GetSwitchValue() const { return "SWITCH_ZL"; }
std::string I2LocGlobalParamActionLeftShoulder2::GetXboxValue() const { return "XBOX_LT"; }
std::string I2LocGlobalParamActionLeftShoulder2::GetPs4Value() const { return "PS4_L2"; }
std::string I2LocGlobalParamActionLeftShoulder2::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
