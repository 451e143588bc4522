/*
 * Goes from the tile to its blueprint and asks whether that is unlocked; a missing tile or a tile
 * without a blueprint makes the button not interactable.
 */
#include "ui/buttons/UiButtonConstraintItemHasBlueprint.h"

#include "hub/Blueprint.h"
#include "hub/UIBlueprint.h"
#include "platform/scene/FieldReader.h"

namespace Brasswick::UI {

bool UiButtonConstraintItemHasBlueprint::IsValid()
{
    const auto* tile = UIBlueprint.AtPath(*this, "UiButtonConstraintItemHasBlueprint", "UIBlueprint");
    return tile && tile->Blueprint && tile->Blueprint->IsUnlocked();
}

void UiButtonConstraintItemHasBlueprint::LoadFields(const Engine::FieldReader& fields)
{
    UIBlueprint.path = fields.GetString("UIBlueprint", UIBlueprint.path);
}

} // namespace Brasswick::UI
