/*
 * Follows two links on each evaluation, from the bound tile to its blueprint.
 */
#include "framework/UI/Buttons/Constraints/UiButtonConstraintItemHasBlueprint.h"

#include "hub/Blueprint.h"
#include "hub/UIBlueprint.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::UI {

bool UiButtonConstraintItemHasBlueprint::Evaluate()
{
    const auto* tile = UIBlueprint.Get();
    if (!tile) return MissingReference();
    // A tile without a blueprint gives false like a locked one; only a missing tile goes through
    // MissingReference.
    return tile->Blueprint && tile->Blueprint->IsUnlocked();
}

void UiButtonConstraintItemHasBlueprint::BindReference(Engine::GameObject* holder)
{
    UIBlueprint = holder ? holder->GetComponent<Cindral::Hub::UIBlueprint>() : nullptr;
}

} // namespace Brasswick::UI
