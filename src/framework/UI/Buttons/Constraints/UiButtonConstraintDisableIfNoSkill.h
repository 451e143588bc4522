#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraintSelfWatch.h"

namespace Cindral::Dungeon::UI {
class UIBtnEquipmentWeapon;
}

namespace Brasswick::UI {

// Interactable while its weapon button holds a skill or an equipment.
class UiButtonConstraintDisableIfNoSkill : public UiButtonConstraintSelfWatch {
public:
    UiButtonConstraintDisableIfNoSkill() : UiButtonConstraintSelfWatch("UIBtnEquipmentWeapon") {}

    // The weapon button of the battle skill bar.
    Engine::ObjectRef<Cindral::Dungeon::UI::UIBtnEquipmentWeapon> UIBtnEquipmentWeapon;

protected:
    void BindReference(Engine::GameObject* holder) override;
    bool Evaluate() override;
};

} // namespace Brasswick::UI
