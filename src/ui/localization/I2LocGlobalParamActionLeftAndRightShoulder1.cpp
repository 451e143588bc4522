/*
 * Names the upper shoulder buttons as a pair, in one sprite, so a prompt needs one parameter
 * instead of two. The keyboard text is empty.
 */
#include "ui/localization/I2LocGlobalParamActionLeftAndRightShoulder1.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionLeftAndRightShoulder1::GetSwitchValue() const { return "SWITCH_L_R"; }
std::string I2LocGlobalParamActionLeftAndRightShoulder1::GetXboxValue() const { return "XBOX_LB_RB"; }
std::string I2LocGlobalParamActionLeftAndRightShoulder1::GetPs4Value() const { return "PS4_L1_L2"; }
std::string I2LocGlobalParamActionLeftAndRightShoulder1::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
