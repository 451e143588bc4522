/*
 * Negates the base's ContextPresent, so a null context counts as valid.
 */
#include "framework/UI/Buttons/Constraints/UiButtonConstraintDisableIfContext.h"

namespace Brasswick::UI {

bool UiButtonConstraintDisableIfContext::IsValid() { return !ContextPresent(); }

} // namespace Brasswick::UI
