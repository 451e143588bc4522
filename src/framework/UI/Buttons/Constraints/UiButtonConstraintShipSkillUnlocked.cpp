/*
 * Follows the bound shop button to its ship skill and reads the unlock state on each evaluation.
 */
#include "framework/UI/Buttons/Constraints/UiButtonConstraintShipSkillUnlocked.h"

#include "hub/ShipSkill.h"
#include "hub/UIStarholdShopShipSkillButton.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::UI {

bool UiButtonConstraintShipSkillUnlocked::Evaluate()
{
    const auto* tile = UIShipskill.Get();
    if (!tile) return MissingReference();
    // A button with no ship skill gives false, the same as a locked skill.
    return tile->shipSkill && tile->shipSkill->IsUnlocked();
}

void UiButtonConstraintShipSkillUnlocked::BindReference(Engine::GameObject* holder)
{
    UIShipskill = holder ? holder->GetComponent<Cindral::Hub::UIStarholdShopShipSkillButton>() : nullptr;
}

} // namespace Brasswick::UI
