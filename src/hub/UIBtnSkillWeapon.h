#pragma once

#include "data/IEquipment.h"
#include "framework/Delegates/Event.h"
#include "hub/UIBtnSkill.h"

#include <string>

namespace Cindral::Dungeon::UI {
class UIWeapon;
}

namespace Cindral::Hub::UI {

// The weapon button of the hub's skill bar: its frame shows the weapon's spirit gauge, and its
// hovers are announced so the bar shows the skill's tooltip. Scene field "uiWeapon": the child
// path of the frame (a UIWeapon; empty: the frame the button stands in, its own object first).
class UIBtnSkillWeapon : public UIBtnSkill<Dungeon::Data::IEquipment> {
public:
    static inline Brasswick::Delegates::Event<Dungeon::Data::ISkill*> OnHover;
    static inline Brasswick::Delegates::Event<> OnHoverExit;

    std::string uiWeapon;

    void SetSkill(Dungeon::Data::ISkill* value) override;
    // Unless the hub is locked: OnHover with the skill (when there is one), OnHoverExit.
    void OnPointerEnter(Brasswick::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Brasswick::Engine::PointerEventData& eventData) override;

    Dungeon::UI::UIWeapon* UiWeapon() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Hub::UI
