#pragma once

#include "platform/scene/Component.h"
#include "ui/IBtnEquipment.h"

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::UI {

// A button of the battle skill bar bound to an equipment item of type T and the skill it
// gives. Here: its binding, its interactable state and its click; its look comes with the
// battle screen.
template <class T>
class UIBtnEquipment : public Brasswick::Engine::Component, public IBtnEquipment {
public:
    // Bound at run time by the skill bar; observers, owned by the unit. Null when unbound.
    T* equipment = nullptr;
    Data::ISkill* skill = nullptr;
    // False while the button is shown disabled; a click then reports why.
    bool interactable = true;

    bool HasSkill() const { return skill != nullptr; }
    bool HasEquipement() const { return equipment != nullptr; }

    Data::ISkill* GetSkill() const override { return skill; }
    void Trigger() override { RaiseClick(skill, interactable); }
};

} // namespace Cindral::Dungeon::UI
