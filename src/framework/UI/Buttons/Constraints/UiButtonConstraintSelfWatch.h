#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraint.h"

namespace Brasswick::UI {

// Base of the constraints on an item widget: every frame the constraint asks its own IsValid
// and has the button refresh only when the answer differs from the last one. The widgets are
// authored as the scene path ("Root/Child") of their object and found on first use (the
// button may ask before the constraint has woken).
class UiButtonConstraintSelfWatch : public UiButtonConstraint {
public:
    // The last answer; false at first, so a constraint valid from the start refreshes the
    // button on its first frame.
    bool isActive = false;

protected:
    void Update() override;
};

} // namespace Brasswick::UI
