/*
 * Goes from the shop button to its ship skill and asks whether that is unlocked; a missing button
 * or one without a skill makes the constraint fail.
 */
#include "ui/buttons/UiButtonConstraintShipSkillUnlocked.h"

#include "hub/ShipSkill.h"
#include "hub/UIStarholdShopShipSkillButton.h"
#include "platform/scene/FieldReader.h"

namespace Brasswick::UI {

bool UiButtonConstraintShipSkillUnlocked::IsValid()
{
    const auto* tile = UIShipskill.AtPath(*this, "UiButtonConstraintShipSkillUnlocked", "UIShipskill");
    return tile && tile->shipSkill && tile->shipSkill->IsUnlocked();
}

void UiButtonConstraintShipSkillUnlocked::LoadFields(const Engine::FieldReader& fields)
{
    UIShipskill.path = fields.GetString("UIShipskill", UIShipskill.path);
}

} // namespace Brasswick::UI
