#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraintSelfWatch.h"
#include "framework/UI/Buttons/UiButtonReference.h"

namespace Cindral::Dungeon::UI {
class UIBtnEquipmentWeapon;
}

namespace Brasswick::UI {

// Interactable while its weapon button holds a skill or an equipment.
class UiButtonConstraintDisableIfNoSkill : public UiButtonConstraintSelfWatch {
public:
    // The weapon button of the battle skill bar.
    UiButtonReference<Cindral::Dungeon::UI::UIBtnEquipmentWeapon> UIBtnEquipmentWeapon;

    bool IsValid() override;
    void LoadFields(const Engine::FieldReader& fields) override;
};

} // namespace Brasswick::UI
