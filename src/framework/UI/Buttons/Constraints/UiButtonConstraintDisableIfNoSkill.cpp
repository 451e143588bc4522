/*
 * Judges the bound weapon button by its current content on each evaluation.
 */
#include "framework/UI/Buttons/Constraints/UiButtonConstraintDisableIfNoSkill.h"

#include "platform/scene/GameObject.h"
#include "ui/UIBtnEquipmentWeapon.h"

namespace Brasswick::UI {

bool UiButtonConstraintDisableIfNoSkill::Evaluate()
{
    const auto* weapon = UIBtnEquipmentWeapon.Get();
    if (!weapon) return MissingReference();
    // Either one is enough: with a skill present the equipment is not asked for, and only a button
    // with neither gives false.
    return weapon->HasSkill() || weapon->HasEquipement();
}

void UiButtonConstraintDisableIfNoSkill::BindReference(Engine::GameObject* holder)
{
    UIBtnEquipmentWeapon = holder ? holder->GetComponent<Cindral::Dungeon::UI::UIBtnEquipmentWeapon>() : nullptr;
}

} // namespace Brasswick::UI
