/*
 * Names the right trigger, the lower of the two right shoulder controls: ZR, RT or R2 by family.
 * The keyboard shows nothing.
 */
#include "ui/localization/I2LocGlobalParamActionRightShoulder2.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionRightShoulder2::GetSwitchValue() const { return "SWITCH_ZR"; }
std::string I2LocGlobalParamActionRightShoulder2::GetXboxValue() const { return "XBOX_RT"; }
std::string I2LocGlobalParamActionRightShoulder2::GetPs4Value() const { return "PS4_R2"; }
std::string I2LocGlobalParamActionRightShoulder2::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
