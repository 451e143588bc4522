#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraint.h"

namespace Brasswick::UI {

// Base of the constraints that answer from the context layers: while enabled it hears every
// change of the layers and has the button refresh.
class UiButtonConstraintContextListener : public UiButtonConstraint {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ContextUpdated();
};

} // namespace Brasswick::UI
