/*
 * Names the control for confirming, which carries the letter A on both Switch and Xbox. The
 * keyboard has no text for it.
 */
#include "ui/localization/I2LocGlobalParamActionSubmit.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionSubmit::GetSwitchValue() const { return "SWITCH_A"; }
std::string I2LocGlobalParamActionSubmit::GetXboxValue() const { return "XBOX_A"; }
std::string I2LocGlobalParamActionSubmit::GetPs4Value() const { return "PS4_O"; }
std::string I2LocGlobalParamActionSubmit::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
