#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/battle/UIBtnEquipment.h"

namespace Cindral::Dungeon::Data {
class IEquipment;
}

namespace Cindral::Dungeon::UI {

class UIWeapon;

// The equipment button of the battle skill bar, for the eight slots and the run-time skill
// buttons alike: a click it cannot honour plays the impossible sound, and an item with a
// weapon spirit fills the slot frame's gauge.
class UIBtnEquipmentWeapon : public UIBtnEquipment<Data::IEquipment> {
public:
    static constexpr const char* kSoundImpossible = "event:/UI/M_UI_bouton_impossible_Fight";

    using UIBtnEquipment<Data::IEquipment>::OnPointerClick;

    // The slot frame whose gauge the button fills; unset, the nearest frame among its parents.
    Brasswick::Engine::ObjectRef<UIWeapon> uiWeapon;

    void SetSkill(Data::ISkill* value) override;
    void OnPointerClick(Brasswick::Engine::PointerEventData* eventData) override;
    // The gamepad's submit: nothing in the hub or while held disabled, else the click's events
    // and the impossible sound when the button cannot be pressed.
    void GamepadClick();

    UIWeapon* GetUiWeapon() const;

private:
    void PlayImpossibleIfNotPressable() const;
};

} // namespace Cindral::Dungeon::UI
