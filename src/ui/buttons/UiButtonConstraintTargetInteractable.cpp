/*
 * Makes the button follow another selectable, with the caching and the refresh left to the polled
 * base.
 */
#include "ui/buttons/UiButtonConstraintTargetInteractable.h"

#include "platform/scene/FieldReader.h"
#include "platform/ui/Selectable.h"

namespace Cindral::Dungeon::UI {

bool UiButtonConstraintTargetInteractable::HasTarget()
{
    return selectable.AtPath(*this, "UiButtonConstraintTargetInteractable", "selectable") != nullptr;
}

bool UiButtonConstraintTargetInteractable::CurrentTruth()
{
    // Not null here, as the base calls HasTarget just before.
    return selectable.Peek()->IsInteractable();
}

void UiButtonConstraintTargetInteractable::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    selectable.path = fields.GetString("selectable", selectable.path);
}

} // namespace Cindral::Dungeon::UI
