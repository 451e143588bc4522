#include "framework/UI/Buttons/Constraints/UiButtonConstraint.h"

#include "framework/UI/Buttons/SiblingLookup.h"
#include "framework/UI/Buttons/UiButton.h"

namespace Brasswick::UI {

UiButton* UiButtonConstraint::Button()
{
    return SiblingLookup::Find(*this, refButton, buttonLooked, "UiButtonConstraint", "UiButton");
}

void UiButtonConstraint::RefreshButtonState()
{
    if (UiButton* button = Button()) button->RefreshButtonState();
}

} // namespace Brasswick::UI
