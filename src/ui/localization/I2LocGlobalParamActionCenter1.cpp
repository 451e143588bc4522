/*
 * Names the left one of the two small centre buttons, which each family labels differently. On the
 * keyboard the glyph is empty.
 */
#include "ui/localization/I2LocGlobalParamActionCenter1.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionCenter1::GetSwitchValue() const { return "SWITCH_MINUS"; }
std::string I2LocGlobalParamActionCenter1::GetXboxValue() const { return "XBOX_BACK"; }
std::string I2LocGlobalParamActionCenter1::GetPs4Value() const { return "PS4_SHARE"; }
std::string I2LocGlobalParamActionCenter1::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
