#pragma once

#include "framework/UI/Buttons/UiButtonReference.h"
#include "platform/scene/Component.h"

namespace Brasswick::UI {

class UiButton;

// Base of the components that decide whether the button on their object is interactable.
// The button asks every enabled one through ConstraintsValid; a constraint asks the button to
// refresh when its condition may have changed.
class UiButtonConstraint : public Engine::Component {
public:
    // The button on the same object, looked up on first use and kept; null (with one warning)
    // when there is none.
    UiButton* Button();
    // Asks the button to recompute its state; nothing without a button.
    void RefreshButtonState();
    virtual bool IsValid() = 0;

private:
    UiButtonReference<UiButton> refButton;
};

} // namespace Brasswick::UI
