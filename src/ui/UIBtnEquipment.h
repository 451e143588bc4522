#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::UI {

// A button of the battle skill bar bound to an equipment item of type T and the skill it
// gives. Here: only what the framework's button constraints ask of it.
template <class T>
class UIBtnEquipment : public Brasswick::Engine::Component {
public:
    // Bound at run time by the skill bar; observers, owned by the unit. Null when unbound.
    T* equipment = nullptr;
    Data::ISkill* skill = nullptr;

    bool HasSkill() const { return skill != nullptr; }
    bool HasEquipement() const { return equipment != nullptr; }
};

} // namespace Cindral::Dungeon::UI
