/*
 * Follows the sibling button's state through OnStateUpdated and, once per frame, decides whether
 * the concrete control may read its input. The subscription made on enable is removed on disable
 * with the same object and method pair.
 */
#include "framework/UI/Buttons/UiButtonControl.h"


namespace Brasswick::UI {

UiButton* UiButtonControl::Button()
{
    return refButton.OnOwnObject(*this, "UiButtonControl", "button");
}

void UiButtonControl::OnEnable()
{
    if (UiButton* button = Button()) button->OnStateUpdated.Add({this, &UiButtonControl::ButtonStateUpdated});
}

void UiButtonControl::OnDisable()
{
    // A button already destroyed took its subscriptions with it.
    if (UiButton* button = refButton.Peek()) button->OnStateUpdated.Remove({this, &UiButtonControl::ButtonStateUpdated});
}

void UiButtonControl::Update()
{
    UiButton* button = Button();
    if (button && IsControlActive() && button->IsInteractable()) UpdateControl();
}

void UiButtonControl::ButtonStateUpdated(UiButton::STATE state)
{
    // Set before the hook, so an override of OnButtonStateUpdated already sees the new value.
    controlActive = state == UiButton::STATE::HIGHLIGHTED;
    OnButtonStateUpdated(state);
}

} // namespace Brasswick::UI
