/*
 * Names the control that skips a sequence, with the same glyphs as cancel. On the keyboard that is
 * the escape key's translated name.
 */
#include "ui/localization/I2LocGlobalParamActionSkipSequence.h"

namespace Cindral::Boot {

std::string I2LocGlobalParamActionSkipSequence::GetSwitchValue() const { return "SWITCH_B"; }
std::string I2LocGlobalParamActionSkipSequence::GetXboxValue() const { return "XBOX_B"; }
std::string I2LocGlobalParamActionSkipSequence::GetPs4Value() const { return "PS4_O"; }
std::string I2LocGlobalParamActionSkipSequence::GetKeyboardValue() const { return EscapeText(); }

} // namespace Cindral::Boot
