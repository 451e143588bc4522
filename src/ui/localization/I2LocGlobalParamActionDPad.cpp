/*
 * Names the directional pad as a whole, for prompts where no single direction is meant. The
 * keyboard gets no text.
 */
#include "ui/localization/I2LocGlobalParamActionDPad.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionDPad::GetSwitchValue() const { return "SWITCH_DPAD"; }
std::string I2LocGlobalParamActionDPad::GetXboxValue() const { return "XBOX_DPAD"; }
std::string I2LocGlobalParamActionDPad::GetPs4Value() const { return "PS4_DPAD"; }
std::string I2LocGlobalParamActionDPad::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
