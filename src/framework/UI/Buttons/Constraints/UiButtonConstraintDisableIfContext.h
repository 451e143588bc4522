#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraintSingleContext.h"

namespace Brasswick::UI {

// Interactable unless its context is in the top layer; valid without a context.
class UiButtonConstraintDisableIfContext : public UiButtonConstraintSingleContext {
public:
    bool IsValid() override;
};

} // namespace Brasswick::UI
