/*
 * Decides from the button at one path, tried first as the battle bar's weapon button and then as a
 * plain object carrying another kind of equipment button.
 */
#include "ui/buttons/UiButtonConstraintDisableIfNoSkill.h"

#include "platform/scene/FieldReader.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/battle/UIBtnEquipmentWeapon.h"

namespace Brasswick::UI {

bool UiButtonConstraintDisableIfNoSkill::IsValid()
{
    // This lookup does not warn, since a miss may just mean a button of the other kind.
    if (const auto* weapon = UIBtnEquipmentWeapon.AtPathIfAny(*this)) {
        return weapon->HasSkill() || weapon->HasEquipement();
    }
    const Engine::GameObject* object = buttonObject.AtPathIfAny(*this);
    const auto* button = object ? object->GetComponent<Cindral::Dungeon::UI::IBtnEquipment>() : nullptr;
    if (!button) {
        // Warns once, naming the path.
        UIBtnEquipmentWeapon.AtPath(*this, "UiButtonConstraintDisableIfNoSkill", "UIBtnEquipmentWeapon");
        return false;
    }
    return button->GetSkill() != nullptr;
}

void UiButtonConstraintDisableIfNoSkill::LoadFields(const Engine::FieldReader& fields)
{
    UIBtnEquipmentWeapon.path = fields.GetString("UIBtnEquipmentWeapon", UIBtnEquipmentWeapon.path);
    // Both references share one path, so the two lookups in IsValid concern the same object.
    buttonObject.path = UIBtnEquipmentWeapon.path;
}

} // namespace Brasswick::UI
