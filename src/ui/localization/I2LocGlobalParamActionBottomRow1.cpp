/*
 * Names the lower face button by position, not by letter: that is B on Switch but A on Xbox. The
 * keyboard shows nothing.
 */
#include "ui/localization/I2LocGlobalParamActionBottomRow1.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionBottomRow1::GetSwitchValue() const { return "SWITCH_B"; }
std::string I2LocGlobalParamActionBottomRow1::GetXboxValue() const { return "XBOX_A"; }
std::string I2LocGlobalParamActionBottomRow1::GetPs4Value() const { return "PS4_X"; }
std::string I2LocGlobalParamActionBottomRow1::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
