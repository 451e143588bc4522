#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraintSingleContext.h"

namespace Brasswick::UI {

// Interactable only while its context is in the top layer; invalid without a context.
class UiButtonConstraintContext : public UiButtonConstraintSingleContext {
public:
    bool IsValid() override;
};

} // namespace Brasswick::UI
