#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Data {
class EquipmentBehaviourVessant;
class IEquipment;
class ISkill;
} // namespace Cindral::Dungeon::Data

namespace Cindral::Dungeon::UI {

// One equipment slot frame of the skill bar: its highlight and, for a weapon with a spirit,
// the spirit gauge.
class UIWeapon : public Brasswick::Engine::Component {
public:
    // Fills the spirit gauge of the weapon; the skill (may be none) decides the angry glow.
    void SetVessantWeapon(Data::IEquipment* equipment, Data::EquipmentBehaviourVessant* vessant, Data::ISkill* skill);
};

} // namespace Cindral::Dungeon::UI
