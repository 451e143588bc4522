/*
 * Names the right-hand face button by position, so Switch gives A where Xbox gives B. The keyboard
 * has no key for it.
 */
#include "ui/localization/I2LocGlobalParamActionBottomRow2.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionBottomRow2::GetSwitchValue() const { return "SWITCH_A"; }
std::string I2LocGlobalParamActionBottomRow2::GetXboxValue() const { return "XBOX_B"; }
std::string I2LocGlobalParamActionBottomRow2::GetPs4Value() const { return "PS4_O"; }
std::string I2LocGlobalParamActionBottomRow2::GetKeyboardValue() const { return {}; }

} // namespace Cindral::Boot
