#pragma once

#include "localization/I2LocGlobalParam.h"

#include <string>

namespace Cindral::Boot {

// The glyph of the control that performs an action, for the gamepad model in use: a sprite of
// the text renderer's sheet (<sprite name="XBOX_A">), or on the keyboard a key name in
// brackets ("[Esc]"), or nothing when the keyboard has no key for it.
class I2LocGlobalParamAction : public I2LocGlobalParam {
public:
    std::string GetValue() const override;

    // Sprite names per gamepad family; the keyboard's is a text, empty for none.
    virtual std::string GetSwitchValue() const = 0;
    virtual std::string GetXboxValue() const = 0;
    virtual std::string GetPs4Value() const = 0;
    virtual std::string GetKeyboardValue() const = 0;

protected:
    // The translated name of the escape key, empty when the content lacks it.
    static std::string EscapeText();
};

} // namespace Cindral::Boot
