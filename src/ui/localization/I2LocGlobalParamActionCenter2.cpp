/*
 * Names the right one of the two small centre buttons: plus, start or option by family. The
 * keyboard text is left empty.
 */
#include "ui/localization/I2LocGlobalParamActionCenter2.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionCenter2::GetSwitchValue() const { return "SWITCH_PLUS"; }
std::string I2LocGlobalParamActionCenter2::GetXboxValue() const { return "XBOX_START"; }
std::string I2LocGlobalParamActionCenter2::GetPs4Value() const { return "PS4_OPTION"; }
std::string I2LocGlobalParamActionCenter2::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
