/*
 * Goes from the tile to its troop blueprint and asks whether that is unlocked; a missing tile or a
 * tile without a blueprint gives false.
 */
#include "ui/buttons/UiButtonConstraintTroopIsUnlocked.h"

#include "hub/TroopBlueprint.h"
#include "hub/UIStarholdTechTreeTroop.h"
#include "platform/scene/FieldReader.h"

namespace Brasswick::UI {

bool UiButtonConstraintTroopIsUnlocked::IsValid()
{
    const auto* tile = UITroop.AtPath(*this, "UiButtonConstraintTroopIsUnlocked", "UITroop");
    return tile && tile->troopBlueprint && tile->troopBlueprint->IsUnlocked();
}

void UiButtonConstraintTroopIsUnlocked::LoadFields(const Engine::FieldReader& fields)
{
    UITroop.path = fields.GetString("UITroop", UITroop.path);
}

} // namespace Brasswick::UI
