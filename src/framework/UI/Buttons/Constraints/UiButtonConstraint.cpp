/*
 * Connects a constraint to the button on its own object; a refresh without a button does nothing.
 */
#include "framework/UI/Buttons/Constraints/UiButtonConstraint.h"

#include "framework/UI/Buttons/UiButton.h"

namespace Brasswick::UI {

UiButton* UiButtonConstraint::Button()
{
    return refButton.OnOwnObject(*this, "UiButtonConstraint", "button");
}

void UiButtonConstraint::RefreshButtonState()
{
    if (UiButton* button = Button()) button->RefreshButtonState();
}

} // namespace Brasswick::UI
