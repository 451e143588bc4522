/*
 * Declares the four names that the inherited GetValue chooses between. The base leaves them pure
 * virtual, so each needs an override here.
 */
#pragma once

#include "ui/localization/I2LocGlobalParamAction.h"

namespace Cindral::Boot {

// The glyph parameter G_LEFT_SHOULDER_1.
class I2LocGlobalParamActionLeftShoulder1 : public I2LocGlobalParamAction {
public:
    std::string GetSwitchValue() const override;
    std::string GetXboxValue() const override;
    std::string GetPs4Value() const override;
    std::string GetKeyboardValue() const override;
};

} // namespace Cindral::Boot
