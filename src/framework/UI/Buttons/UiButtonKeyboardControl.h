#pragma once

#include "framework/UI/Buttons/UiButtonControl.h"

namespace Brasswick::UI {

// A control driven by the keyboard: each active frame it reads the keys it cares about.
class UiButtonKeyboardControl : public UiButtonControl {
protected:
    void UpdateControl() override { UpdateKeyboard(); }
    virtual void UpdateKeyboard() = 0;
};

} // namespace Brasswick::UI
