/*
 * Looks the customisation slot up on each question and answers by whether it has an equipment
 * item; a missing slot gives the same answer as an empty one.
 */
#include "ui/buttons/UiButtonConstraintDisableIfNoEquipement.h"

#include "hub/UIStarholdCustomizationSlot.h"
#include "platform/scene/FieldReader.h"

namespace Brasswick::UI {

bool UiButtonConstraintDisableIfNoEquipement::IsValid()
{
    const auto* slot =
        UICustomizationSlot.AtPath(*this, "UiButtonConstraintDisableIfNoEquipement", "UICustomizationSlot");
    return slot && slot->UiEquipment();
}

void UiButtonConstraintDisableIfNoEquipement::LoadFields(const Engine::FieldReader& fields)
{
    UICustomizationSlot.path = fields.GetString("UICustomizationSlot", UICustomizationSlot.path);
}

} // namespace Brasswick::UI
