/*
 * Takes its answer straight from the inherited ContextPresent, adding no condition.
 */
#include "framework/UI/Buttons/Constraints/UiButtonConstraintContext.h"

namespace Brasswick::UI {

bool UiButtonConstraintContext::IsValid() { return ContextPresent(); }

} // namespace Brasswick::UI
