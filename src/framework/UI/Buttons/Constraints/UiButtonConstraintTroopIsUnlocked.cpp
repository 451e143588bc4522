/*
 * Follows the bound tile to its troop blueprint and reads the unlock state on each evaluation.
 */
#include "framework/UI/Buttons/Constraints/UiButtonConstraintTroopIsUnlocked.h"

#include "hub/TroopBlueprint.h"
#include "hub/UIStarholdTechTreeTroop.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::UI {

bool UiButtonConstraintTroopIsUnlocked::Evaluate()
{
    const auto* tile = UITroop.Get();
    if (!tile) return MissingReference();
    // A tile with no troop blueprint gives false, the same as a locked one.
    return tile->troopBlueprint && tile->troopBlueprint->IsUnlocked();
}

void UiButtonConstraintTroopIsUnlocked::BindReference(Engine::GameObject* holder)
{
    UITroop = holder ? holder->GetComponent<Cindral::Hub::UIStarholdTechTreeTroop>() : nullptr;
}

} // namespace Brasswick::UI
