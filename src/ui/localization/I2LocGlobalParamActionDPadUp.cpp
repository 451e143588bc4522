/*
 * Names the directional pad with its up direction marked, one sprite name per gamepad family. The
 * keyboard has no text for it.
 */
#include "ui/localization/I2LocGlobalParamActionDPadUp.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionDPadUp::GetSwitchValue() const { return "SWITCH_DPAD_UP"; }
std::string I2LocGlobalParamActionDPadUp::GetXboxValue() const { return "XBOX_DPAD_UP"; }
std::string I2LocGlobalParamActionDPadUp::GetPs4Value() const { return "PS4_DPAD_UP"; }
std::string I2LocGlobalParamActionDPadUp::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
