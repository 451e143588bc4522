#include "framework/UI/Buttons/Constraints/UiButtonConstraint.h"

#include "framework/UI/Buttons/UiButton.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::UI {

UiButton* UiButtonConstraint::Button()
{
    if (!buttonLooked) {
        buttonLooked = true;
        refButton = GetGameObject()->GetComponent<UiButton>();
    }
    return refButton.Get();
}

void UiButtonConstraint::RefreshButtonState()
{
    if (UiButton* button = Button()) button->RefreshButtonState();
}

} // namespace Brasswick::UI
