#include "framework/UI/Buttons/UiButtonControl.h"

#include "framework/UI/Buttons/SiblingLookup.h"

namespace Brasswick::UI {

UiButton* UiButtonControl::Button()
{
    return SiblingLookup::Find(*this, refButton, buttonLooked, "UiButtonControl", "UiButton");
}

void UiButtonControl::OnEnable()
{
    if (UiButton* button = Button()) button->OnStateUpdated.Add({this, &UiButtonControl::ButtonStateUpdated});
}

void UiButtonControl::OnDisable()
{
    // A button already destroyed took its subscriptions with it.
    if (UiButton* button = refButton.Get()) button->OnStateUpdated.Remove({this, &UiButtonControl::ButtonStateUpdated});
}

void UiButtonControl::Update()
{
    UiButton* button = Button();
    if (button && IsControlActive() && button->IsInteractable()) UpdateControl();
}

void UiButtonControl::ButtonStateUpdated(UiButton::STATE state)
{
    controlActive = state == UiButton::STATE::HIGHLIGHTED;
    OnButtonStateUpdated(state);
}

} // namespace Brasswick::UI
