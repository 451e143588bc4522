#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraintObjectWatch.h"

namespace Brasswick::UI {

// Interactable while the watched object itself is active.
class UiButtonConstraintGameObjectActive : public UiButtonConstraintObjectWatch {
public:
    UiButtonConstraintGameObjectActive() : UiButtonConstraintObjectWatch(true, "UiButtonConstraintGameObjectActive") {}
};

} // namespace Brasswick::UI
