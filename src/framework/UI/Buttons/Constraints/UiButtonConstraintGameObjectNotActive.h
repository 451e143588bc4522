#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraintObjectWatch.h"

namespace Brasswick::UI {

// Interactable while the watched object itself is inactive.
class UiButtonConstraintGameObjectNotActive : public UiButtonConstraintObjectWatch {
public:
    UiButtonConstraintGameObjectNotActive()
        : UiButtonConstraintObjectWatch(false, "UiButtonConstraintGameObjectNotActive")
    {
    }
};

} // namespace Brasswick::UI
