/*
 * Names the upper right shoulder button: R, RB or R1 by family. The trigger below it has its own
 * parameter, G_RIGHT_SHOULDER_2.
 */
#include "ui/localization/I2LocGlobalParamActionRightShoulder1.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionRightShoulder1::GetSwitchValue() const { return "SWITCH_R"; }
std::string I2LocGlobalParamActionRightShoulder1::GetXboxValue() const { return "XBOX_RB"; }
std::string I2LocGlobalParamActionRightShoulder1::GetPs4Value() const { return "PS4_R1"; }
std::string I2LocGlobalParamActionRightShoulder1::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
