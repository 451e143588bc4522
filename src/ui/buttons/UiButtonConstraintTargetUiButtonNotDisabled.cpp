/*
 * Compares the watched button's state with DISABLED, so any other state counts as valid; caching
 * and polling come from the base.
 */
#include "ui/buttons/UiButtonConstraintTargetUiButtonNotDisabled.h"

#include "framework/UI/Buttons/UiButton.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Dungeon::UI {

bool UiButtonConstraintTargetUiButtonNotDisabled::HasTarget()
{
    return button.AtPath(*this, "UiButtonConstraintTargetUiButtonNotDisabled", "button") != nullptr;
}

bool UiButtonConstraintTargetUiButtonNotDisabled::CurrentTruth()
{
    // The base has just found the button through HasTarget, so Peek goes unchecked.
    return button.Peek()->GetState() != Brasswick::UI::UiButton::STATE::DISABLED;
}

void UiButtonConstraintTargetUiButtonNotDisabled::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    button.path = fields.GetString("button", button.path);
}

} // namespace Cindral::Dungeon::UI
