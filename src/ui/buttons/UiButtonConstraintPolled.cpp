/*
 * Fills one cached answer from the first question or poll, and lets later polls replace it.
 */
#include "ui/buttons/UiButtonConstraintPolled.h"

namespace Cindral::Dungeon::UI {

bool UiButtonConstraintPolled::IsValid()
{
    if (!HasTarget()) return AbsentValid();
    if (!isValid) isValid = CurrentTruth();
    return *isValid;
}

void UiButtonConstraintPolled::Update()
{
    if (!HasTarget()) return;
    const bool now = CurrentTruth();
    // An empty cache equals neither true nor false, so a poll that comes before any question also
    // refreshes.
    if (isValid == now) return;
    isValid = now;
    RefreshButtonState();
}

void UiButtonConstraintPolled::OnDisable()
{
    isValid.reset();
}

} // namespace Cindral::Dungeon::UI
