#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraintSelfWatch.h"
#include "framework/UI/Buttons/UiButtonReference.h"

namespace Cindral::Dungeon::UI {
class UIBtnEquipmentWeapon;
}

namespace Brasswick::UI {

// Interactable while its weapon button holds a skill or an equipment. The hub's skill bar has
// its own weapon buttons: one of those at the path counts while it holds a skill.
class UiButtonConstraintDisableIfNoSkill : public UiButtonConstraintSelfWatch {
public:
    // The weapon button of the battle skill bar.
    UiButtonReference<Cindral::Dungeon::UI::UIBtnEquipmentWeapon> UIBtnEquipmentWeapon;

    bool IsValid() override;
    void LoadFields(const Engine::FieldReader& fields) override;

private:
    // The object at the same path, for a skill bar's button of another kind.
    UiButtonReference<Engine::GameObject> buttonObject;
};

} // namespace Brasswick::UI
