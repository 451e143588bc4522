/*
 * Names the upper left shoulder button: L, LB or L1 by family. The trigger below it has its own
 * parameter, G_LEFT_SHOULDER_2.
 */
#include "ui/localization/I2LocGlobalParamActionLeftShoulder1.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionLeftShoulder1::GetSwitchValue() const { return "SWITCH_L"; }
std::string I2LocGlobalParamActionLeftShoulder1::GetXboxValue() const { return "XBOX_LB"; }
std::string I2LocGlobalParamActionLeftShoulder1::GetPs4Value() const { return "PS4_L1"; }
std::string I2LocGlobalParamActionLeftShoulder1::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
