/*
 * Stores the new answer before refreshing the button, so each change triggers one refresh.
 */
#include "framework/UI/Buttons/Constraints/UiButtonConstraintSelfWatch.h"

namespace Brasswick::UI {

void UiButtonConstraintSelfWatch::Update()
{
    const bool valid = IsValid();
    if (valid == isActive) return;
    isActive = valid;
    RefreshButtonState();
}

} // namespace Brasswick::UI
