#include "ui/buttons/UiButtonConstraintDisableIfNoSkill.h"

#include "platform/scene/FieldReader.h"
#include "ui/battle/UIBtnEquipmentWeapon.h"

namespace Brasswick::UI {

bool UiButtonConstraintDisableIfNoSkill::IsValid()
{
    const auto* weapon =
        UIBtnEquipmentWeapon.AtPath(*this, "UiButtonConstraintDisableIfNoSkill", "UIBtnEquipmentWeapon");
    return weapon && (weapon->HasSkill() || weapon->HasEquipement());
}

void UiButtonConstraintDisableIfNoSkill::LoadFields(const Engine::FieldReader& fields)
{
    UIBtnEquipmentWeapon.path = fields.GetString("UIBtnEquipmentWeapon", UIBtnEquipmentWeapon.path);
}

} // namespace Brasswick::UI
